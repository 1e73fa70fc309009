// A fixture of the program's three windows made and joined as the program joins them (the
// About and Rules windows where the main one finds them), the main window shown.
#pragma once

#include "toolkit/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <gtest/gtest.h>

#include <memory>

class ProgramWindows : public testing::Test {
  protected:
    ProgramWindows() {
        main->FormCreate(main.get());
        Form2 = about.get();
        Form3 = rules.get();
        main->Show();
        Tk::Application().ProcessMessages();
    }
    ~ProgramWindows() override {
        Form2 = nullptr;
        Form3 = nullptr;
    }

    std::unique_ptr<TForm1> main = std::make_unique<TForm1>();
    std::unique_ptr<TForm2> about = std::make_unique<TForm2>();
    std::unique_ptr<TForm3> rules = std::make_unique<TForm3>();
};
