# file: ui/Unit2.cpp
# fault: About destroyed on close and made anew (back centred after the user moved it)
s/SetHideOnClose(true);/SetHideOnClose(false);/
