// Fonts on Qt: each named face resolved once to the installed families that stand in for it,
// so that Qt never searches for a fallback.
#include "toolkit/qt/Qt.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include <map>

namespace Tk {

namespace {

// Qt's list of families holds the installed ones and fontconfig's generic names, such as
// "Sans Serif", which have no letters of their own: a family that Qt finds to have Russian
// letters is an installed face that can show every text of the windows by itself.
bool HasRussian(const QList<QFontDatabase::WritingSystem>& systems) {
    return systems.contains(QFontDatabase::Cyrillic);
}

// The installed families for a name, up to the first with Russian letters: one family where
// it has them, so Qt never merges in fallbacks it would have to search for.
QStringList Installed(const std::string& name) {
    static std::map<std::string, QStringList> resolved;
    if (const auto it = resolved.find(name); it != resolved.end())
        return it->second;
    QStringList families;
    for (const std::string& each : Native::FontFamilies(name)) {
        const QString family = QtBackend::Text(each);
        const auto systems = QFontDatabase::writingSystems(family);
        if (systems.isEmpty())
            continue; // not installed
        families << family;
        if (HasRussian(systems))
            break;
    }
    if (families.isEmpty())
        Native::Events::FaceMissing(name);
    return resolved[name] = families;
}

// The family fontconfig puts first for a generic name, such as "Sans Serif", of those with
// Russian letters: the one its match would give for Russian text, without scoring every font.
QString Matched(const QString& alias) {
    QString found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(alias.toUtf8().constData()));
    if (!pattern)
        return found;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcChar8* name = nullptr;
    for (int i = 0;
         found.isEmpty() && FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch;
         ++i) {
        const QString family = QString::fromUtf8(reinterpret_cast<const char*>(name));
        if (HasRussian(QFontDatabase::writingSystems(family)))
            found = family;
    }
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

// The desktop's font may name a generic family, such as "Sans Serif"; Qt would then search
// fontconfig's whole sorted list for it, once for every script it draws. Matched once here,
// it is the same family, found at once.
QFont QtBackend::Resolved(QFont font) {
    static std::map<QString, QString> matched;
    const QString family = font.families().value(0, font.family());
    if (HasRussian(QFontDatabase::writingSystems(family)))
        return font;
    auto it = matched.find(family);
    if (it == matched.end())
        it = matched.emplace(family, Matched(family)).first;
    if (!it->second.isEmpty())
        font.setFamilies({it->second});
    return font;
}

QFont QtBackend::Font(const TFont& font) {
    QFont result;
    const QStringList families = Installed(font.Name);
    if (!families.isEmpty())
        result.setFamilies(families);
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

Native::TTextMetrics Native::MeasureText(const TFont& font, const std::string& utf8) {
    const QFontMetrics metrics(QtBackend::Font(font));
    const QString text = QtBackend::Text(utf8);
    TTextMetrics result;
    result.Advance = metrics.horizontalAdvance(text);
    result.Ascent = metrics.ascent();
    result.LineHeight = metrics.height();
    if (!text.isEmpty()) {
        const QRect bounds = metrics.boundingRect(text);
        result.InkRight = bounds.x() + bounds.width();
        const QRect ink = metrics.tightBoundingRect(text);
        result.InkTop = -ink.top();
        result.InkBottom = ink.height() + ink.top();
    }
    return result;
}

} // namespace Tk
