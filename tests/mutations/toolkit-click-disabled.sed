# file: toolkit/StdCtrls.cpp
# fault: a click reaches a disabled button
/^void TButton::Click() {$/,/^}/s/if (Visible() && Enabled() && OnClick)/if (Visible() \&\& OnClick)/
