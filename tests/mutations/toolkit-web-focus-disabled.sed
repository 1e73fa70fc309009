# file: toolkit/web/Desktop.js
# backend: web
# fault: a window shown again hands the keys to its last focused control, even a disabled one
s/(d.focusable(last) \&\& form.root.contains(last) ? last : form.root)/(last \&\& form.root.contains(last) ? last : form.root)/
