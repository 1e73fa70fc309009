# file: toolkit/web/Bridge.js
# backend: web
# fault: the page's timers fire at half their interval
s/setInterval(() => _TkOnTimer(id), milliseconds)/setInterval(() => _TkOnTimer(id), milliseconds \/ 2)/
