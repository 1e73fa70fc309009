# file: toolkit/web/Bridge.js
# backend: web
# fault: a disabled button stays enabled on the page
s/            c.e.disabled = !on;/            c.e.disabled = false;/
