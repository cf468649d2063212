#!/usr/bin/env python3
"""Every text of the desktop entry and the metainfo that a menu or a software centre shows
has a translation in each language the program ships, those of its .ts files:
    check_translated.py <desktop entry> <metainfo> <folder of the corvane_<language>.ts files>
Prints each text that lacks one (msgfmt leaves out what a .po file has not translated, or
has only as fuzzy) and exits with 1 if any does."""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")


def desktop_missing(path, languages):
    entries, group = {}, None
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entries[key.strip()] = value.strip()
    missing = []
    for key in DESKTOP_KEYS:
        if not entries.get(key):
            missing.append(f"the desktop entry has no {key}")
            continue
        for language in languages:
            value = entries.get(f"{key}[{language}]", "")
            if not value:
                missing.append(f"the desktop entry has no {key}[{language}]")
            elif key == "Keywords" and not value.endswith(";"):
                missing.append(f"Keywords[{language}] does not end its list with ';'")
    return missing


def text(element):
    return " ".join("".join(element.itertext()).split())


def grouped(parent, tags):
    """Each child of parent among tags without xml:lang, with the translations that follow it
    (msgfmt puts them right after the English), as [element, {language: text}]."""
    groups = []
    for child in parent:
        if child.tag not in tags:
            continue
        language = child.get(XML_LANG)
        if language is None:
            groups.append([child, {}])
        elif groups and groups[-1][0].tag == child.tag:
            groups[-1][1][language] = text(child)
    return groups


def paragraphs(description):
    groups = grouped(description, {"p"})
    for child in description:
        if child.tag in ("ul", "ol"):
            groups += grouped(child, {"li"})
    return groups


def metainfo_missing(path, languages):
    component = ET.parse(path).getroot()
    groups = grouped(component, {"name", "summary", "developer_name"})
    missing = [f"the metainfo has no {tag}" for tag in ("name", "summary")
               if component.find(tag) is None]
    descriptions = [d for d in component.findall("description") if d.get(XML_LANG) is None]
    if not descriptions or not paragraphs(descriptions[0]):
        missing.append("the metainfo has no description")
    for description in descriptions + component.findall("releases/release/description"):
        groups += paragraphs(description)
    for keywords in component.findall("keywords"):
        groups += grouped(keywords, {"keyword"})
    for element, translations in groups:
        for language in languages:
            if not translations.get(language):
                missing.append(f"the metainfo's {element.tag} '{text(element)}' has no {language}")
    return missing


def shipped_languages(folder):
    names = (os.path.basename(path) for path in glob.glob(os.path.join(folder, "corvane_*.ts")))
    return sorted(re.fullmatch(r"corvane_(.+)\.ts", name).group(1) for name in names)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    desktop, metainfo, folder = sys.argv[1:]
    languages = shipped_languages(folder)
    if not languages:
        sys.exit(f"FAIL: no corvane_<language>.ts in {folder}")
    missing = desktop_missing(desktop, languages) + metainfo_missing(metainfo, languages)
    for line in missing:
        print("FAIL:", line)
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
