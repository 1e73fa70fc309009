# file: toolkit/Menus.cpp
# fault: an item with a submenu runs its own click too
s/if (FItems.empty() \&\& OnClick)/if (OnClick)/
