// The social network of the canvas page, as a developer has it on his own
// machine: one test user with a few friends, and the network's login, invite,
// request, gift and permission dialogs drawn by the page itself. It defines the
// page functions the game calls ("fromAsLogin" and the rest) and answers
// through the names the game registers on window.quillomar ("toAsLogin" and
// the rest). It acts only on a canvas page, one whose address carries
// PLATFORM; a real network's page replaces this file with its own, on the
// network's script, keeping the same functions and answers.
(function () {
  'use strict';

  var query = new URLSearchParams(window.location.search);
  if (!query.get('PLATFORM')) return;

  var NETWORK = 'Test network';
  var USER = {id: '100000000000101', name: 'Ada Tester'};
  // The user's friends on the network; a game server of the same test world
  // knows them by these ids.
  var FRIENDS = [
    {id: '100000000000102', name: 'Bea Quill'},
    {id: '100000000000103', name: 'Cyril Marsh'},
    {id: '100000000000104', name: 'Dana Holm'},
    {id: '100000000000105', name: 'Emil Roe'},
    {id: '100000000000106', name: 'Fay Lind'},
  ];
  var PERMISSIONS = ['user_friends', 'publish_actions'];
  // The network's bar above the game, in CSS pixels.
  var BAR_HEIGHT = 32;
  // Whether the user let the game know him, kept as the network would.
  var AUTHORIZED = 'quillomar-dev-network-authorized';

  var state = {
    token: null,
    permissions: {user_friends: 'granted', publish_actions: 'declined'},
    requests: 0,
    dialog: null,
    queue: [],
  };
  // For the developer's console and the tests: what the network holds, never
  // shown on the page.
  window.devNetwork = {user: USER, friends: FRIENDS, state: state};

  function say(text) { console.info(NETWORK + ': ' + text); }

  // Calls a name the game registered; false when the game has none (yet).
  function answer(name) {
    var game = window.quillomar;
    var args = Array.prototype.slice.call(arguments, 1);
    if (!game || typeof game[name] !== 'function') {
      say(name + ' is not registered by the game; nothing sent');
      return false;
    }
    return game[name].apply(game, args);
  }

  function whenRegistered(name, then) {
    var game = window.quillomar;
    if (game && typeof game[name] === 'function') {
      then();
      return;
    }
    window.addEventListener('quillomar:registered', function listener(e) {
      if (e.detail.name !== name) return;
      window.removeEventListener('quillomar:registered', listener);
      then();
    });
  }

  function nameOf(id) {
    if (id === USER.id) return USER.name;
    for (var i = 0; i < FRIENDS.length; i++) if (FRIENDS[i].id === id) return FRIENDS[i].name;
    return 'User ' + id;
  }

  function idsOf(text) {
    return String(text || '').split(',').map(function (id) { return id.trim(); }).filter(Boolean);
  }

  function freshToken() {
    var bytes = new Uint8Array(16);
    crypto.getRandomValues(bytes);
    return 'dev-' + Array.prototype.map.call(bytes, function (b) { return (b + 256).toString(16).slice(1); }).join('');
  }

  // --- the page's look: a bar with the user, and one dialog at a time ---

  var style = document.createElement('style');
  style.textContent = [
    '.dn-bar { position: fixed; left: 0; right: 0; top: 0; height: ' + BAR_HEIGHT + 'px; z-index: 10;',
    '  display: flex; align-items: center; gap: 10px; padding: 0 8px 0 12px; box-sizing: border-box;',
    '  background: #1d3a6e; color: #fff; font: 13px/16px sans-serif; }',
    '.dn-bar strong { flex: 1; }',
    '.dn-bar button { font: 12px/14px sans-serif; border: 0; border-radius: 10px; padding: 3px 10px;',
    '  background: #fff; color: #1d3a6e; cursor: pointer; }',
    '.dn-backdrop { position: fixed; inset: 0; z-index: 20; display: flex; align-items: center;',
    '  justify-content: center; background: rgba(0, 0, 0, 0.55); }',
    '.dn-dialog { width: min(340px, calc(100vw - 32px)); background: #fff; color: #1c1c1c; border-radius: 8px;',
    '  box-shadow: 0 8px 30px rgba(0, 0, 0, 0.5); font: 14px/1.4 sans-serif; overflow: hidden; }',
    '.dn-dialog header { background: #1d3a6e; color: #fff; padding: 8px 14px; font-weight: bold; }',
    '.dn-dialog header small { display: block; font-weight: normal; opacity: 0.75; font-size: 11px; }',
    '.dn-body { padding: 12px 14px; }',
    '.dn-body h2 { font-size: 16px; margin: 0 0 6px; }',
    '.dn-body p { margin: 0 0 10px; }',
    '.dn-people { list-style: none; margin: 0 0 4px; padding: 0; max-height: 180px; overflow-y: auto; }',
    '.dn-people li { display: flex; align-items: center; gap: 8px; padding: 4px 0; border-top: 1px solid #e6e9ef; }',
    '.dn-face { width: 26px; height: 26px; border-radius: 50%; color: #fff; font-weight: bold; font-size: 12px;',
    '  display: flex; align-items: center; justify-content: center; flex: none; }',
    '.dn-note { color: #667; font-size: 12px; }',
    '.dn-buttons { display: flex; justify-content: flex-end; gap: 8px; padding: 0 14px 12px; }',
    '.dn-buttons button { font: bold 14px sans-serif; border-radius: 5px; padding: 7px 14px; cursor: pointer;',
    '  border: 1px solid #1d3a6e; background: #fff; color: #1d3a6e; }',
    '.dn-buttons button.dn-main { background: #1d3a6e; color: #fff; }',
  ].join('\n');
  document.head.appendChild(style);

  function element(tag, className, text) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function face(person) {
    var e = element('span', 'dn-face', person.name.charAt(0));
    var hue = 0;
    for (var i = 0; i < person.id.length; i++) hue = (hue * 31 + person.id.charCodeAt(i)) % 360;
    e.style.background = 'hsl(' + hue + ', 55%, 45%)';
    return e;
  }

  var bar = element('div', 'dn-bar');
  var barTitle = element('strong', '', NETWORK);
  var barText = element('span');
  var barButton = element('button');
  bar.appendChild(barTitle);
  bar.appendChild(barText);
  bar.appendChild(barButton);
  function showBar() {
    barText.textContent = state.token ? USER.name : 'not signed in';
    barButton.textContent = state.token ? 'Sign out' : 'Sign in';
  }
  barButton.addEventListener('click', function () {
    if (!state.token) {
      askLogin();
      return;
    }
    // The game has no word for a logout: the page starts again without the user.
    localStorage.removeItem(AUTHORIZED);
    say('signed out; the page starts again');
    window.location.reload();
  });

  // A dialog: a heading, paragraphs, people, and buttons each with what it does.
  function dialog(options) {
    if (state.dialog) {
      state.queue.push(options);
      return;
    }
    var backdrop = element('div', 'dn-backdrop');
    var box = element('div', 'dn-dialog');
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-label', options.label);
    var header = element('header', '', NETWORK);
    header.appendChild(element('small', '', options.label));
    box.appendChild(header);
    var body = element('div', 'dn-body');
    if (options.title) body.appendChild(element('h2', '', options.title));
    (options.paragraphs || []).forEach(function (text) { body.appendChild(element('p', '', text)); });
    if (options.people && options.people.length) {
      var list = element('ul', 'dn-people');
      options.people.forEach(function (person) {
        var item = element('li');
        item.appendChild(face(person));
        item.appendChild(element('span', 'dn-name', person.name));
        list.appendChild(item);
      });
      body.appendChild(list);
    }
    if (options.note) body.appendChild(element('p', 'dn-note', options.note));
    box.appendChild(body);
    var buttons = element('div', 'dn-buttons');
    options.buttons.forEach(function (button) {
      var b = element('button', button.main ? 'dn-main' : '', button.text);
      b.dataset.action = button.action;
      b.addEventListener('click', function () {
        close();
        button.then();
      });
      buttons.appendChild(b);
    });
    box.appendChild(buttons);
    backdrop.appendChild(box);
    function close() {
      backdrop.remove();
      state.dialog = null;
      if (state.queue.length) dialog(state.queue.shift());
    }
    state.dialog = backdrop;
    document.body.appendChild(backdrop);
  }

  // --- login ---

  function logIn() {
    localStorage.setItem(AUTHORIZED, USER.id);
    state.token = freshToken();
    showBar();
    whenRegistered('toAsLogin', function () {
      say('signed in as ' + USER.name + ' (' + USER.id + ')');
      answer('toAsLogin', USER.id, state.token);
    });
  }

  function askLogin() {
    dialog({
      label: 'Log in',
      title: 'Play Quillomar as ' + USER.name + '?',
      paragraphs: ['Quillomar will receive your name, your user id and your list of friends who play.'],
      people: [USER],
      buttons: [
        {text: 'Not now', action: 'cancel', then: function () { say('login declined'); }},
        {text: 'Continue as ' + USER.name.split(' ')[0], action: 'login', main: true, then: logIn},
      ],
    });
  }

  window.fromAsLogin = function () {
    if (state.token) {
      whenRegistered('toAsLogin', function () { answer('toAsLogin', USER.id, state.token); });
      return;
    }
    askLogin();
  };

  // --- friends and permissions ---

  window.fromAsInvitableFriends = function () {
    // The network answers later, as over its own connection.
    setTimeout(function () {
      if (!state.token) {
        answer('toAsInvitableFriends', {error: {message: 'not signed in'}});
        return;
      }
      answer('toAsInvitableFriends', {data: FRIENDS.map(function (f) { return {id: f.id, name: f.name}; })});
    }, 0);
  };

  function permissionsAnswer() {
    return {
      data: PERMISSIONS.map(function (name) {
        return {permission: name, status: state.permissions[name] || 'declined'};
      }),
    };
  }

  var PERMISSION_WORDS = {
    user_friends: 'see which of your friends play',
    publish_actions: 'post to your timeline',
  };

  window.fromAsPermission = function (permission) {
    var what = PERMISSION_WORDS[permission] || ('use "' + permission + '"');
    var decide = function (status) {
      return function () {
        state.permissions[permission] = status;
        say('permission ' + permission + ' ' + status);
        answer('toAsPermissions', permissionsAnswer());
      };
    };
    dialog({
      label: 'Permission',
      title: 'Let Quillomar ' + what + '?',
      buttons: [
        {text: 'Deny', action: 'deny', then: decide('declined')},
        {text: 'Allow', action: 'allow', main: true, then: decide('granted')},
      ],
    });
  };

  // --- invitations, requests and gifts: one dialog with the chosen friends ---

  function requestDialog(kind, callback, ids, title, message, note) {
    var people = idsOf(ids).map(function (id) { return {id: id, name: nameOf(id)}; });
    dialog({
      label: kind,
      title: title,
      paragraphs: [message, people.length ? 'To:' : 'Choose friends on the network to send it to.'],
      people: people,
      note: note,
      buttons: [
        {text: 'Cancel', action: 'cancel', then: function () {
          say(kind.toLowerCase() + ' cancelled');
          answer(callback, {error: {message: 'cancelled'}});
        }},
        {text: 'Send', action: 'send', main: true, then: function () {
          var request = 'request-' + (++state.requests);
          var to = people.map(function (p) { return p.id; });
          say(kind.toLowerCase() + ' ' + request + ' sent to ' + to.length + ' ' + (to.length === 1 ? 'friend' : 'friends'));
          answer(callback, {request: request, to: to});
        }},
      ],
    });
  }

  window.fromAsInvite = function (ids, title, message, playerId) {
    requestDialog('Invite', 'toAsInvite', ids, title, message,
      playerId ? 'The invitation names your player ' + playerId + '.' : '');
  };

  window.fromAsRequest = function (ids, title, message) {
    requestDialog('Request', 'toAsRequest', ids, title, message, '');
  };

  window.fromAsGifts = function (ids, title, message, giftObject) {
    requestDialog('Send gift', 'toAsGifts', ids, title, message, giftObject ? 'Gift ' + giftObject : '');
  };

  // The network opens the game's canvas page again at the address the game
  // names; here that is this page, with that address's parameters added.
  window.fromAsReload = function (address) {
    var at = String(address).indexOf('?');
    var next = new URLSearchParams(window.location.search);
    new URLSearchParams(at >= 0 ? String(address).slice(at + 1) : '').forEach(function (value, key) {
      if (key) next.set(key, value);
    });
    say('reloading for ' + address);
    window.location.search = next.toString();
  };

  // The network tells the game when its page gains or loses the focus.
  ['focus', 'blur'].forEach(function (type) {
    window.addEventListener(type, function () {
      if (window.quillomar && window.quillomar.toAsWindowFocus) answer('toAsWindowFocus', {focused: type === 'focus'});
    });
  });

  function start() {
    // The game takes the page below the network's bar; it measures its place
    // when it starts, after this script.
    var stage = document.getElementById('stage');
    if (stage) stage.style.top = BAR_HEIGHT + 'px';
    document.body.appendChild(bar);
    showBar();
    // A user who let the game know him before is signed in at once; anyone
    // else is asked once the game listens.
    if (localStorage.getItem(AUTHORIZED) === USER.id) {
      logIn();
    } else {
      whenRegistered('toAsLogin', askLogin);
    }
  }
  if (document.body) start();
  else document.addEventListener('DOMContentLoaded', start);
})();
