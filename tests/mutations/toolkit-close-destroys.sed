# file: toolkit/Forms.cpp
# fault: closing a window kept for showing again lets its native window go
/^void TForm::CloseRequested/,/^}/{/if (FHideOnClose)/,/return;/d}
