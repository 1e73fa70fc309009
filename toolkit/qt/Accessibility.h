// Screen readers on Qt: widgets that paint their own content told as what they show.
#pragma once

class QWidget;

namespace Tk::QtBackend {

enum class TRole { Label, Picture };
// Marks a widget of ours for the accessibility factory.
void SetRole(QWidget& widget, TRole role);
void InstallAccessibility();

} // namespace Tk::QtBackend
