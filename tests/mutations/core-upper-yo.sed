# file: core/Letters.cpp
# fault: the capital of "ё" made "Е"
s/return U'Ё';/return U'Е';/
