// The About window.
#pragma once

#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

class TForm2 : public Tk::TForm {
  public:
    TForm2();

    // The heading, credit, name and year lines.
    Tk::TLabel Label3{*this};
    Tk::TLabel Label2{*this};
    Tk::TLabel Label5{*this};
    Tk::TLabel Label1{*this};
};

extern TForm2* Form2;
