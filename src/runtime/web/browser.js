// The browser's side of the game's device: the canvas and its input, the page
// database, the sound and the page's address. The game calls the qm_ functions
// below; the browser's events reach the game through its exported qm_on_
// functions, between frames, never inside a call of the game.

mergeInto(LibraryManager.library, {
  $QM__deps: ['malloc', 'free'],
  $QM: {
    canvas: null,
    pointerId: null,
    // Copies a text into the game's memory; the caller frees it.
    text: function (value) {
      var size = lengthBytesUTF8(value) + 1;
      var pointer = _malloc(size);
      stringToUTF8(value, pointer, size);
      return pointer;
    },
    bytes: function (array) {
      var pointer = _malloc(Math.max(1, array.length));
      HEAPU8.set(array, pointer);
      return pointer;
    },
    call: function (name, args) {
      var f = Module['_' + name];
      if (f) f.apply(null, args);
    },
    // Hands a text to an exported function and frees it after.
    withText: function (name, value, before, after) {
      var pointer = QM.text(value);
      try {
        QM.call(name, (before || []).concat([pointer], after || []));
      } finally {
        _free(pointer);
      }
    },

    // --- sound ---
    audio: null,
    master: null,
    gain: 1,
    muted: false,
    unlocked: false,
    buffers: {},
    voices: {},
    // A voice plays once the page may sound; until then it runs on the clock
    // alone, so what ends meanwhile is reported as ended and a loop started
    // before the first gesture is heard from the right place after it.
    startVoice: function (handle) {
      var voice = QM.voices[handle];
      if (!voice || voice.source || !QM.unlocked) return;
      var buffer = voice.buffer;
      var elapsed = (performance.now() - voice.began) / 1000;
      var offset = 0;
      if (voice.loops < 0) {
        offset = elapsed % buffer.duration;
      } else {
        var played = Math.floor(elapsed / buffer.duration);
        if (played > voice.loops) return;
        voice.loops -= played;
        offset = elapsed - played * buffer.duration;
      }
      var source = QM.audio.createBufferSource();
      source.buffer = buffer;
      source.loop = voice.loops !== 0;
      source.connect(voice.gain);
      source.onended = function () {
        if (QM.voices[handle] !== voice) return;
        delete QM.voices[handle];
        QM.call('qm_on_sound_finished', [handle]);
      };
      voice.source = source;
      source.start(0, offset);
      if (voice.loops > 0) source.stop(QM.audio.currentTime + (voice.loops + 1) * buffer.duration - offset);
      if (voice.timer) clearTimeout(voice.timer);
      voice.timer = null;
    },
    endVoice: function (handle) {
      var voice = QM.voices[handle];
      if (!voice) return;
      delete QM.voices[handle];
      if (voice.timer) clearTimeout(voice.timer);
      if (voice.fadeTimer) clearTimeout(voice.fadeTimer);
      if (voice.source) {
        voice.source.onended = null;
        try { voice.source.stop(); } catch (e) {}
      }
      QM.call('qm_on_sound_finished', [handle]);
    },
    unlock: function () {
      if (!QM.audio || QM.unlocked) return;
      QM.audio.resume().then(function () {
        if (QM.unlocked) return;
        QM.unlocked = true;
        for (var handle in QM.voices) QM.startVoice(+handle);
      });
    },

    // --- storage ---
    database: null,
  },

  qm_stage_init__deps: ['$QM'],
  qm_stage_init: function () {
    var canvas = Module['canvas'] || document.getElementById('canvas');
    QM.canvas = canvas;
    canvas.style.touchAction = 'none';
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    var position = function (e) {
      var rect = canvas.getBoundingClientRect();
      return [e.clientX - rect.left, e.clientY - rect.top];
    };
    // Mouse, touch and pen alike: the first pointer down is the finger, and
    // it keeps the canvas until it lets go, even outside it.
    canvas.addEventListener('pointerdown', function (e) {
      QM.unlock();
      if (QM.pointerId !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      QM.pointerId = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      var at = position(e);
      QM.call('qm_on_pointer', [0, at[0], at[1], e.pointerId]);
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', function (e) {
      if (QM.pointerId !== null && e.pointerId !== QM.pointerId) return;
      if (QM.pointerId === null && e.pointerType !== 'mouse') return;
      var at = position(e);
      QM.call('qm_on_pointer', [1, at[0], at[1], e.pointerId]);
    });
    var release = function (e) {
      if (e.pointerId !== QM.pointerId) return;
      QM.pointerId = null;
      var at = position(e);
      QM.call('qm_on_pointer', [2, at[0], at[1], e.pointerId]);
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    var key = function (down) {
      return function (e) {
        if (down) QM.unlock();
        // A field of the page keeps its own keys.
        var target = e.target;
        if (target && (target.tagName === 'INPUT' || target.tagName === 'TEXTAREA' || target.isContentEditable)) return;
        var text = down && e.key.length === 1 ? e.key : '';
        var name = QM.text(e.key);
        var typed = QM.text(text);
        try {
          var taken = Module['_qm_on_key'](down ? 1 : 0, name, typed);
          if (taken && !e.ctrlKey && !e.metaKey && !e.altKey) e.preventDefault();
        } finally {
          _free(name);
          _free(typed);
        }
      };
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));
    window.addEventListener('resize', function () { QM.call('qm_on_resize', []); });
    window.addEventListener('blur', function () { QM.call('qm_on_focus', [0]); });
    window.addEventListener('focus', function () { QM.call('qm_on_focus', [1]); });
    document.addEventListener('visibilitychange', function () {
      QM.call('qm_on_focus', [document.visibilityState === 'visible' ? 1 : 0]);
    });
    canvas.addEventListener('webglcontextlost', function (e) {
      e.preventDefault();  // asks for the context back
      QM.call('qm_on_context', [0]);
    });
    canvas.addEventListener('webglcontextrestored', function () { QM.call('qm_on_context', [1]); });
  },

  // The window's size in CSS pixels and the device pixel ratio.
  qm_stage_window__deps: ['$QM'],
  qm_stage_window: function (out) {
    HEAPF64[out >> 3] = window.innerWidth;
    HEAPF64[(out >> 3) + 1] = window.innerHeight;
    HEAPF64[(out >> 3) + 2] = window.devicePixelRatio || 1;
  },

  qm_stage_place__deps: ['$QM'],
  qm_stage_place: function (left, top, cssWidth, cssHeight, width, height) {
    var canvas = QM.canvas;
    canvas.style.position = 'absolute';
    canvas.style.left = left + 'px';
    canvas.style.top = top + 'px';
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
  },

  qm_page_query__deps: ['$QM'],
  qm_page_query: function () { return QM.text(window.location.search || ''); },

  // 0 the language, 1 the preferred languages joined by commas, 2 the platform.
  qm_system_text__deps: ['$QM'],
  qm_system_text: function (which) {
    var value = '';
    if (which === 0) value = navigator.language || 'en-US';
    if (which === 1) value = (navigator.languages || [navigator.language || 'en-US']).join(',');
    if (which === 2) value = navigator.platform || '';
    return QM.text(value);
  },

  qm_screen_pixels: function (out) {
    var ratio = window.devicePixelRatio || 1;
    HEAP32[out >> 2] = Math.round(screen.width * ratio);
    HEAP32[(out >> 2) + 1] = Math.round(screen.height * ratio);
  },

  qm_online: function () { return navigator.onLine === false ? 0 : 1; },

  qm_open_url: function (url) {
    var opened = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return opened === null ? 0 : 1;
  },

  // --- storage: the database "quillomar" with the tables "store" and "files" ---
  qm_storage_open__deps: ['$QM'],
  qm_storage_open: function () {
    var tables = ['store', 'files'];
    var fail = function (why) { QM.withText('qm_on_storage_opened', String(why), [0]); };
    var request;
    try {
      request = indexedDB.open('quillomar', 1);
    } catch (e) {
      fail(e && e.message ? e.message : 'no page database');
      return;
    }
    request.onupgradeneeded = function () {
      var db = request.result;
      tables.forEach(function (name) {
        if (!db.objectStoreNames.contains(name)) db.createObjectStore(name);
      });
    };
    request.onerror = function () { fail(request.error ? request.error.message : 'the page database does not open'); };
    request.onblocked = function () { fail('the page database is held by an older page'); };
    request.onsuccess = function () {
      var db = request.result;
      QM.database = db;
      var read = db.transaction(tables, 'readonly');
      tables.forEach(function (name, table) {
        var cursor = read.objectStore(name).openCursor();
        cursor.onsuccess = function () {
          var at = cursor.result;
          if (!at) return;
          var value = at.value instanceof Uint8Array ? at.value : new Uint8Array(at.value);
          var key = QM.text(String(at.key));
          var bytes = QM.bytes(value);
          try {
            QM.call('qm_on_storage_item', [table, key, bytes, value.length]);
          } finally {
            _free(key);
            _free(bytes);
          }
          at.continue();
        };
      });
      read.oncomplete = function () { QM.withText('qm_on_storage_opened', '', [1]); };
      read.onerror = function () { fail(read.error ? read.error.message : 'the page database does not read'); };
    };
  },

  // One batch of changes (StorageJournal's form) in one transaction.
  qm_storage_commit__deps: ['$QM'],
  qm_storage_commit: function (data, size) {
    var bytes = HEAPU8.slice(data, data + size);
    var answer = function (ok, why) {
      setTimeout(function () { QM.withText('qm_on_storage_committed', why, [ok]); }, 0);
    };
    if (!QM.database) {
      answer(0, 'no page database');
      return;
    }
    var write;
    try {
      write = QM.database.transaction(['store', 'files'], 'readwrite');
    } catch (e) {
      answer(0, e && e.message ? e.message : 'the page database takes no writes');
      return;
    }
    var stores = [write.objectStore('store'), write.objectStore('files')];
    var length = function (at) {
      return (bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24)) >>> 0;
    };
    var decoder = new TextDecoder();
    try {
      for (var at = 0; at < size;) {
        var store = stores[bytes[at]];
        var kind = bytes[at + 1];
        at += 2;
        var keyLength = length(at);
        at += 4;
        var key = decoder.decode(bytes.subarray(at, at + keyLength));
        at += keyLength;
        if (kind === 1) {
          var valueLength = length(at);
          at += 4;
          store.put(bytes.slice(at, at + valueLength), key);
          at += valueLength;
        } else {
          store.delete(key);
        }
      }
    } catch (e) {
      try { write.abort(); } catch (err) {}
      answer(0, e && e.message ? e.message : 'the change does not write');
      return;
    }
    write.oncomplete = function () { answer(1, ''); };
    write.onabort = function () { answer(0, write.error ? write.error.message : 'the write was given up'); };
  },

  // --- sound: WebAudio; silent but running until the page's first gesture ---
  qm_sound_init__deps: ['$QM'],
  qm_sound_init: function (gain) {
    QM.gain = gain;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      QM.audio = new Context();
    } catch (e) {
      return 0;
    }
    QM.master = QM.audio.createGain();
    QM.master.gain.value = gain;
    QM.master.connect(QM.audio.destination);
    if (QM.audio.state === 'running') QM.unlocked = true;
    return 1;
  },

  qm_sound_load__deps: ['$QM'],
  qm_sound_load: function (idText, urlText) {
    var id = UTF8ToString(idText);
    var url = UTF8ToString(urlText);
    var done = function (ok) { QM.withText('qm_on_sound_loaded', id, [], [ok]); };
    fetch(url).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function (data) {
      return new Promise(function (resolve, reject) { QM.audio.decodeAudioData(data, resolve, reject); });
    }).then(function (buffer) {
      QM.buffers[id] = buffer;
      done(1);
    }, function (error) {
      console.error('Sound ' + id + ' not loaded from ' + url + ': ' + (error && error.message ? error.message : error));
      done(0);
    });
  },

  qm_sound_play__deps: ['$QM'],
  qm_sound_play: function (handle, idText, volume, loops) {
    var buffer = QM.buffers[UTF8ToString(idText)];
    if (!buffer || !QM.audio) return 0;
    var gain = QM.audio.createGain();
    gain.gain.value = volume;
    gain.connect(QM.master);
    var voice = {buffer: buffer, gain: gain, loops: loops, began: performance.now(), source: null, timer: null};
    QM.voices[handle] = voice;
    if (QM.unlocked) {
      QM.startVoice(handle);
    } else if (loops >= 0) {
      voice.timer = setTimeout(function () { QM.endVoice(handle); }, buffer.duration * (loops + 1) * 1000);
    }
    return 1;
  },

  qm_sound_volume__deps: ['$QM'],
  qm_sound_volume: function (handle, volume) {
    var voice = QM.voices[handle];
    if (!voice) return;
    if (voice.fadeTimer) clearTimeout(voice.fadeTimer);
    voice.fadeTimer = null;
    voice.gain.gain.cancelScheduledValues(QM.audio.currentTime);
    voice.gain.gain.value = volume;
  },

  qm_sound_fade__deps: ['$QM'],
  qm_sound_fade: function (handle, volume, seconds) {
    var voice = QM.voices[handle];
    if (!voice) return;
    if (voice.fadeTimer) clearTimeout(voice.fadeTimer);
    voice.fadeTimer = null;
    var now = QM.audio.currentTime;
    var gain = voice.gain.gain;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
    gain.linearRampToValueAtTime(volume, now + seconds);
    if (volume <= 0) {
      // Stopped at silence; the clock of the page measures it even before the first gesture.
      if (voice.fadeTimer) clearTimeout(voice.fadeTimer);
      voice.fadeTimer = setTimeout(function () { QM.endVoice(handle); }, seconds * 1000);
    }
  },

  qm_sound_stop__deps: ['$QM'],
  qm_sound_stop: function (handle) { QM.endVoice(handle); },

  qm_sound_stop_all__deps: ['$QM'],
  qm_sound_stop_all: function () {
    for (var handle in QM.voices) QM.endVoice(+handle);
  },

  qm_sound_unload_all__deps: ['$QM'],
  qm_sound_unload_all: function () { QM.buffers = {}; },

  qm_sound_mute__deps: ['$QM'],
  qm_sound_mute: function (muted) {
    QM.muted = !!muted;
    if (QM.master) QM.master.gain.value = muted ? 0 : QM.gain;
  },
});
