#include "toolkit/Application.h"

namespace Tk {

TApplication& Application() {
    static TApplication application;
    return application;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm& created = *form;
    FForms.push_back(std::move(form));
    if (created.OnCreate)
        created.OnCreate(&created);
}

void TApplication::DestroyForms() {
    while (!FForms.empty())
        FForms.pop_back();
}

} // namespace Tk
