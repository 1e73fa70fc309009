#!/usr/bin/env bash
# winget.sh SETUP VERSION PUBLISHER DIR: the winget manifest of the installer SETUP (its version,
# installer and Russian default locale files) in DIR. The installer's address is
# $BUKVAREYA_DOWNLOAD_URL/<its name>; a placeholder that says so where that is unset.
set -euo pipefail
SETUP="$1" VERSION="$2" PUBLISHER="$3" DIR="$4"
ID="Bukvareya.Bukvareya"
SCHEMA="1.10.0"
NAME=$(basename "$SETUP")
URL="${BUKVAREYA_DOWNLOAD_URL:-https://set-BUKVAREYA_DOWNLOAD_URL.invalid}"
URL="${URL%/}/$NAME"
SHA256=$(sha256sum "$SETUP" | cut -d' ' -f1 | tr a-f A-F)
rm -rf "$DIR"
mkdir -p "$DIR"

header() {
    echo "# yaml-language-server: \$schema=https://aka.ms/winget-manifest.$1.$SCHEMA.schema.json"
    echo
    echo "PackageIdentifier: $ID"
    echo "PackageVersion: $VERSION"
}

{
    header version
    echo "DefaultLocale: ru-RU"
    echo "ManifestType: version"
    echo "ManifestVersion: $SCHEMA"
} >"$DIR/$ID.yaml"

{
    header installer
    cat <<YAML
InstallerType: nullsoft
Scope: user
InstallModes:
  - interactive
  - silent
  - silentWithProgress
InstallerSwitches:
  Silent: /S
  SilentWithProgress: /S
UpgradeBehavior: install
AppsAndFeaturesEntries:
  - DisplayName: Букварея
    Publisher: $PUBLISHER
    DisplayVersion: $VERSION
Installers:
  - Architecture: x86
    InstallerUrl: $URL
    InstallerSha256: $SHA256
ManifestType: installer
ManifestVersion: $SCHEMA
YAML
} >"$DIR/$ID.installer.yaml"

{
    header defaultLocale
    cat <<YAML
PackageLocale: ru-RU
Publisher: $PUBLISHER
PackageName: Букварея
Moniker: bukvareya
License: MIT
ShortDescription: Угадайте спрятанное русское слово по буквам
Description: |-
  Небольшая игра в слова. Компьютер загадывает русское существительное из 7, 8 или 9 букв,
  в зависимости от уровня, а вы отгадываете его по буквам на экранной клавиатуре из 33 букв.
  Каждая неверная буква добавляет к рисунку новую часть: после восьми ошибок игра
  проиграна, а когда открыты все буквы — выиграна.
Tags:
  - game
  - words
  - russian
ManifestType: defaultLocale
ManifestVersion: $SCHEMA
YAML
} >"$DIR/$ID.locale.ru-RU.yaml"
