# file: dist/web/ServiceWorker.cmake
# backend: web
# fault: the worker's cache named by its files' names, not their contents
s/file(SHA256 \${SITE}\/\${file} digest)/string(SHA256 digest "${file}")/
