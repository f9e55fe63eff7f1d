// The browser device run by node, for the solver: the same program as the
// page's, with what the page would give made from node's own. The command
// line's NAME=VALUE arguments are the page address's query, the content is
// read from the folder beside this script, the game's servers are never
// reached (as with none running), and there is no page database, so nothing
// is kept. node quillomar-solver.js IS_SOLVER=1 LEVEL=... SEED=1
(function () {
  var fs = require('fs');
  var path = require('path');
  var folder = __dirname;
  var query = process.argv.slice(2).filter(function (a) { return a.indexOf('=') > 0; }).map(function (a) {
    var at = a.indexOf('=');
    return encodeURIComponent(a.slice(0, at)) + '=' + encodeURIComponent(a.slice(at + 1));
  }).join('&');
  var language = (process.env.LC_ALL || process.env.LANG || 'en_US').split('.')[0].replace('_', '-');
  if (language === 'C' || language === 'POSIX') language = 'en-US';
  globalThis.window = {
    location: { search: query ? '?' + query : '' },
    devicePixelRatio: 1,
    open: function () { return null; },
  };
  globalThis.screen = { width: 0, height: 0 };
  if (typeof globalThis.navigator === 'undefined') {
    globalThis.navigator = { language: language, languages: [language], platform: process.platform, onLine: true };
  }

  // A request of the page's kind: a relative address is a file of the folder,
  // anything else finds nobody, as a server that is not running.
  function Request() {
    this.readyState = 0;
    this.status = 0;
    this.statusText = '';
    this.response = null;
    this.timeout = 0;
  }
  Request.prototype.open = function (method, address) { this.address = address; this.readyState = 1; };
  Request.prototype.setRequestHeader = function () {};
  Request.prototype.overrideMimeType = function () {};
  Request.prototype.getAllResponseHeaders = function () { return ''; };
  Request.prototype.abort = function () { this.aborted = true; };
  Request.prototype.send = function () {
    var self = this;
    setTimeout(function () {
      if (self.aborted) return;
      self.readyState = 4;
      if (/^[a-z][a-z0-9+.-]*:/i.test(self.address)) {
        if (self.onerror) self.onerror({});
        return;
      }
      var file = path.join(folder, decodeURIComponent(self.address.split('?')[0].split('#')[0]));
      try {
        var bytes = fs.readFileSync(file);
        self.response = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length);
        self.status = 200;
        self.statusText = 'OK';
      } catch (e) {
        self.status = 404;
        self.statusText = 'Not Found';
      }
      if (self.onload) self.onload({});
    }, 0);
  };
  globalThis.XMLHttpRequest = Request;
})();
