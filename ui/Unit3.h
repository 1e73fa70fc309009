// The Rules window.
#pragma once

#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

#include <string>
#include <vector>

class TForm3 : public Tk::TForm {
  public:
    TForm3();

    // The rules, line by line, as the box shows them.
    static const std::vector<std::string> RulesText;

    Tk::TRichEdit RichEdit1{*this};
};

extern TForm3* Form3;
