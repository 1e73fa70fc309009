// Stands in for Emscripten's linker around the page's libraries (toolkit/web/*.js) in the tests of the page's desktop alone:
// the library's functions become globals (_TkFormCreate ...) as the linker makes them, strings
// are passed as they are, and pictures are read from a heap of the fixture's own.
"use strict";
var LibraryManager = {library: {}};
function mergeInto(library, functions) {
    Object.assign(library, functions);
}
var UTF8ToString = (text) => text;
var HEAPU32 = new Uint32Array(1 << 20), HEAP32 = new Int32Array(HEAPU32.buffer);
