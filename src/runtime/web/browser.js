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
    // A file of the content beside the page with the stamp of its bytes (the
    // page's list of files, Module.files), which the page's host may keep
    // for good; a file the list does not know is asked for as it is.
    stamped: function (url) {
      var files = Module['files'];
      var stamp = files && files[url.split('?')[0]];
      return stamp ? url + (url.indexOf('?') < 0 ? '?v=' : '&v=') + stamp : url;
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
    hidden: false,
    // Each registered sound by id: its address, and its samples once fetched
    // and decoded, which happens at its first play.
    sounds: {},
    voices: {},
    // A one-shot that waited no longer than this for its samples is heard
    // from its start; a longer wait is heard from where it has got to.
    FETCH_GRACE_S: 0.25,
    // Samples of a sound this long go once nothing plays them (music: some
    // 20 MB each decoded); the browser's cache keeps the file for the next play.
    LONG_SOUND_S: 10,
    // A voice plays once the page may sound; until then it runs on the clock
    // alone, so what ends meanwhile is reported as ended and a loop started
    // before the first gesture is heard from the right place after it.
    startVoice: function (handle) {
      var voice = QM.voices[handle];
      if (!voice || voice.source || !voice.buffer || !QM.unlocked) return;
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
        QM.letGo(voice.id);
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
      QM.letGo(voice.id);
      QM.call('qm_on_sound_finished', [handle]);
    },
    // A voice with its samples that does not sound (before the page may, or
    // whose time has passed) ends on the clock.
    timeVoice: function (handle) {
      var voice = QM.voices[handle];
      if (!voice || !voice.buffer || voice.source || voice.loops < 0) return;
      var left = voice.buffer.duration * (voice.loops + 1) - (performance.now() - voice.began) / 1000;
      if (voice.timer) clearTimeout(voice.timer);
      voice.timer = setTimeout(function () { QM.endVoice(handle); }, Math.max(0, left) * 1000);
    },
    // Fetches and decodes a sound once; the voices that wait for it start then.
    fetchSound: function (id) {
      var sound = QM.sounds[id];
      if (!sound || sound.buffer || sound.fetching) return;
      sound.fetching = true;
      fetch(QM.stamped(sound.url)).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function (data) {
        return new Promise(function (resolve, reject) { QM.audio.decodeAudioData(data, resolve, reject); });
      }).then(function (buffer) {
        sound.fetching = false;
        if (QM.sounds[id] !== sound) return;
        sound.buffer = buffer;
        var now = performance.now();
        for (var handle in QM.voices) {
          var voice = QM.voices[handle];
          if (voice.id !== id || voice.buffer) continue;
          voice.buffer = buffer;
          if (voice.loops >= 0 && (now - voice.began) / 1000 <= QM.FETCH_GRACE_S) voice.began = now;
          QM.startVoice(+handle);
          QM.timeVoice(+handle);
        }
        QM.letGo(id);
      }, function (error) {
        sound.fetching = false;
        console.warn('Sound ' + id + ' not loaded from ' + sound.url + ': ' + (error && error.message ? error.message : error));
        for (var handle in QM.voices) {
          if (QM.voices[handle].id === id && !QM.voices[handle].buffer) QM.endVoice(+handle);
        }
      });
    },
    // A long sound's samples go once no voice plays them.
    letGo: function (id) {
      var sound = QM.sounds[id];
      if (!sound || !sound.buffer || sound.buffer.duration < QM.LONG_SOUND_S) return;
      for (var handle in QM.voices) {
        if (QM.voices[handle].id === id) return;
      }
      sound.buffer = null;
    },
    // Browsers let a page sound from a gesture on: a key, a mouse's press, or
    // the end of a touch or a pen's press (a touch's pointerdown is none).
    unlock: function () {
      if (!QM.audio || QM.unlocked || QM.hidden) return;
      QM.audio.resume().then(function () {
        if (QM.unlocked) return;
        QM.unlocked = true;
        for (var handle in QM.voices) QM.startVoice(+handle);
      });
    },
    // A hidden page is silent and its sounds wait where they are: it draws no
    // frames either, so the game stands still until it is shown again.
    hide: function (hidden) {
      QM.hidden = hidden;
      if (!QM.audio) return;
      if (hidden) {
        QM.audio.suspend();
      } else if (QM.unlocked) {
        QM.audio.resume();
      }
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
    ['pointerdown', 'pointerup', 'mousedown', 'touchend', 'click', 'keydown'].forEach(function (name) {
      window.addEventListener(name, QM.unlock, {capture: true, passive: true});
    });
    canvas.addEventListener('pointerdown', function (e) {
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
      var visible = document.visibilityState === 'visible';
      QM.hide(!visible);
      QM.call('qm_on_focus', [visible ? 1 : 0]);
    });
    canvas.addEventListener('webglcontextlost', function (e) {
      e.preventDefault();  // asks for the context back
      QM.call('qm_on_context', [0]);
    });
    canvas.addEventListener('webglcontextrestored', function () { QM.call('qm_on_context', [1]); });
  },

  // The size in CSS pixels of the canvas's place on the page, the window's
  // unless the page names an element (Module.stageBox, the canvas's
  // positioned parent), and the device pixel ratio.
  qm_stage_window__deps: ['$QM'],
  qm_stage_window: function (out) {
    var box = Module['stageBox'];
    HEAPF64[out >> 3] = box ? box.clientWidth : window.innerWidth;
    HEAPF64[(out >> 3) + 1] = box ? box.clientHeight : window.innerHeight;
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

  // The address of a file of the content with its stamp; the caller frees it.
  qm_content_stamped__deps: ['$QM'],
  qm_content_stamped: function (urlText) { return QM.text(QM.stamped(UTF8ToString(urlText))); },

  // The page's own address.
  qm_page_location__deps: ['$QM'],
  qm_page_location: function () { return QM.text(String((typeof window !== 'undefined' && window.location && window.location.href) || '')); },

  // A page whose host runs no game servers beside it says so: <meta
  // name="quillomar-servers" content="none">.
  qm_page_has_servers: function () {
    if (typeof document === 'undefined') return 1;
    var setting = document.querySelector('meta[name="quillomar-servers"]');
    return setting && setting.getAttribute('content') === 'none' ? 0 : 1;
  },

  // The game has drawn its first frame: the page may take its own loading away.
  qm_first_frame: function () {
    if (typeof Module['onFirstFrame'] === 'function') Module['onFirstFrame']();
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

  // --- the hosting page's bridge ---
  // A page that can host the game: node, which runs the solver, has none.
  qm_page_available: function () { return typeof document !== 'undefined' && typeof window.dispatchEvent === 'function' ? 1 : 0; },

  // A page function by its name, dotted names reaching into objects
  // ("console.log"); the arguments come as one JSON list.
  qm_page_call: function (nameText, listText) {
    var path = UTF8ToString(nameText).split('.');
    var owner = window;
    for (var i = 0; i + 1 < path.length && owner; i++) owner = owner[path[i]];
    var f = owner ? owner[path[path.length - 1]] : null;
    if (typeof f !== 'function') return 0;
    try {
      f.apply(owner, JSON.parse(UTF8ToString(listText)));
      return 1;
    } catch (e) {
      console.error('The page function ' + path.join('.') + ' failed: ' + (e && e.message ? e.message : e));
      return 0;
    }
  },

  // The game's name becomes a function of window.quillomar; its arguments go
  // to the game as JSON, whatever the page passes (undefined as null). It
  // answers false when the game does not take the call.
  qm_page_register__deps: ['$QM'],
  qm_page_register: function (nameText) {
    var name = UTF8ToString(nameText);
    var game = window.quillomar = window.quillomar || {};
    game.registered = game.registered || [];
    game[name] = function () {
      var list = [];
      for (var i = 0; i < arguments.length; i++) list.push(arguments[i] === undefined ? null : arguments[i]);
      var text;
      try {
        text = JSON.stringify(list);
      } catch (e) {
        return false;
      }
      var nameAt = QM.text(name);
      var listAt = QM.text(text);
      try {
        return Module['_qm_on_page_call'](nameAt, listAt) === 1;
      } finally {
        _free(nameAt);
        _free(listAt);
      }
    };
    if (game.registered.indexOf(name) < 0) game.registered.push(name);
    // Told after the game's call has returned, so the page never acts inside it.
    setTimeout(function () {
      window.dispatchEvent(new CustomEvent('quillomar:registered', {detail: {name: name}}));
    }, 0);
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
    if (document.visibilityState === 'hidden') QM.hide(true);
    return 1;
  },

  // Registers a sound; it is fetched and decoded at its first play.
  qm_sound_load__deps: ['$QM'],
  qm_sound_load: function (idText, urlText) {
    var id = UTF8ToString(idText);
    var url = UTF8ToString(urlText);
    var known = QM.sounds[id];
    if (!known || known.url !== url) QM.sounds[id] = {url: url, buffer: null, fetching: false};
  },

  qm_sound_play__deps: ['$QM'],
  qm_sound_play: function (handle, idText, volume, loops) {
    var id = UTF8ToString(idText);
    var sound = QM.sounds[id];
    if (!sound || !QM.audio) return 0;
    var gain = QM.audio.createGain();
    gain.gain.value = volume;
    gain.connect(QM.master);
    var voice = {id: id, buffer: sound.buffer, gain: gain, loops: loops, began: performance.now(), source: null, timer: null};
    QM.voices[handle] = voice;
    if (!voice.buffer) {
      QM.fetchSound(id);
    } else if (QM.unlocked) {
      QM.startVoice(handle);
    } else {
      QM.timeVoice(handle);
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
  qm_sound_unload_all: function () { QM.sounds = {}; },

  qm_sound_mute__deps: ['$QM'],
  qm_sound_mute: function (muted) {
    QM.muted = !!muted;
    if (QM.master) QM.master.gain.value = muted ? 0 : QM.gain;
  },
});
