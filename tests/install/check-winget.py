#!/usr/bin/python3
"""The winget manifest the Windows build makes: its three files parse as YAML, agree with each
other and with the build (version, publisher, the installer's name and SHA256, a silent
per-user nullsoft install, the Russian default locale), and the installer's address follows
BUKVAREYA_DOWNLOAD_URL.
  check-winget.py BUILD_DIR VERSION PUBLISHER WINGET_SH"""
import hashlib
import os
import pathlib
import re
import subprocess
import sys
import tempfile

import yaml

BUILD, VERSION, PUBLISHER, WINGET_SH = sys.argv[1:]
ID = "Bukvareya.Bukvareya"
SETUP = pathlib.Path(BUILD) / f"bukvareya-{VERSION}-win32-setup.exe"
failures = []


def check(what, found, expected):
    if found != expected:
        failures.append(f"{what}: {found!r}, expected {expected!r}")


def manifest(folder):
    """The three files by their ManifestType, each checked for the fields every one has."""
    files = sorted(pathlib.Path(folder).glob("*.yaml"))
    check("files", [f.name for f in files],
          sorted(f"{ID}{suffix}.yaml" for suffix in ("", ".installer", ".locale.ru-RU")))
    found = {}
    for path in files:
        text = path.read_text(encoding="utf-8")
        data = yaml.safe_load(text)
        kind = data["ManifestType"]
        schema = re.match(r"# yaml-language-server: \$schema=https://aka\.ms/winget-manifest\."
                          r"(\w+)\.([\d.]+)\.schema\.json\n", text)
        check(f"{path.name}: schema", schema and schema.groups(), (kind, data["ManifestVersion"]))
        check(f"{path.name}: PackageIdentifier", data["PackageIdentifier"], ID)
        # A string, as the schema has it: 1.0 unquoted would be a number.
        check(f"{path.name}: PackageVersion", data["PackageVersion"], VERSION)
        found[kind] = data
    check("manifest types", sorted(found), ["defaultLocale", "installer", "version"])
    check("one schema version", len({d["ManifestVersion"] for d in found.values()}), 1)
    return found


def main():
    found = manifest(pathlib.Path(BUILD) / "winget")
    version, installer, locale = found["version"], found["installer"], found["defaultLocale"]
    check("DefaultLocale", version["DefaultLocale"], "ru-RU")
    check("PackageLocale", locale["PackageLocale"], "ru-RU")
    check("PackageName", locale["PackageName"], "Букварея")
    check("Publisher", locale["Publisher"], PUBLISHER)
    check("License", locale["License"], "MIT")
    for field in ("ShortDescription", "Description"):
        if not re.search("[а-яё]{4}", locale.get(field, "")):
            failures.append(f"{field} is not in Russian: {locale.get(field)!r}")

    check("InstallerType", installer["InstallerType"], "nullsoft")
    check("Scope", installer["Scope"], "user")
    check("InstallerSwitches", installer["InstallerSwitches"],
          {"Silent": "/S", "SilentWithProgress": "/S"})
    check("AppsAndFeaturesEntries", installer["AppsAndFeaturesEntries"],
          [{"DisplayName": "Букварея", "Publisher": PUBLISHER, "DisplayVersion": VERSION}])
    [one] = installer["Installers"]
    check("Architecture", one["Architecture"], "x86")
    check("InstallerSha256", one["InstallerSha256"],
          hashlib.sha256(SETUP.read_bytes()).hexdigest().upper())
    url = one["InstallerUrl"]
    if not (url.endswith("/" + SETUP.name) and ".invalid/" in url):
        failures.append(f"InstallerUrl without BUKVAREYA_DOWNLOAD_URL: {url}")

    # Given the folder's address, with or without its closing slash.
    with tempfile.TemporaryDirectory() as out:
        for base in ("https://example.org/games/1.0", "https://example.org/games/1.0/"):
            env = dict(os.environ, BUKVAREYA_DOWNLOAD_URL=base)
            subprocess.run(["bash", WINGET_SH, str(SETUP), VERSION, PUBLISHER, out], env=env,
                           check=True)
            [one] = manifest(out)["installer"]["Installers"]
            check(f"InstallerUrl from {base}", one["InstallerUrl"],
                  f"https://example.org/games/1.0/{SETUP.name}")

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"PASS: winget manifest {installer['ManifestVersion']} of {SETUP.name}")
    return 1 if failures else 0


sys.exit(main())
