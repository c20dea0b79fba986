#!/usr/bin/env python3
"""Writes the entry-point reference (docs/reference/) from the public headers.

Each declaration in include/ carries its own description in `///` lines
just above it:

    /// Draws a line from (x1, y1) to (x2, y2) in the pen's width.
    /// @param colour the line's colour
    /// @return ...          what the call answers
    /// @bad ...             the neutral answer to a bad handle or argument
    /// @differs ...         what differs between the two back ends
    /// @example win, 10, 10, 200, 100, RGB(255, 0, 0)

Arguments without an @param take their meaning from the table of common
names below. @example gives the call's arguments (or, with a `;`, whole
statements). Plain `/* */` comments are notes on the declarations that follow and
appear as paragraphs. A `/// @page <name>` line on its own moves the
declarations after it to another page.

    reference.py [--out DIR]   writes the pages (default: docs/reference)
    reference.py --names       lists every declared entry point
"""
import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = os.path.join(ROOT, "include")

# Pages in reading order: file name, title, and the headers that start on it.
PAGES = [
    ("windows-and-events", "Windows and events", ["program.h", "window.h"]),
    ("input", "Input", ["input.h"]),
    ("drawing", "Drawing", ["canvas.h"]),
    ("controls", "Controls", ["controls.h"]),
    ("control-commands", "Control commands and list views", []),
    ("notebooks", "Notebooks", []),
    ("dialogs", "Dialogs and requests", ["dialogs.h"]),
    ("menus", "Menus", ["menus.h"]),
    ("printing", "Printing", ["printing.h"]),
    ("screen2d", "2D screen", ["screen2d.h"]),
    ("sprites", "Sprites", []),
    ("console", "Console", ["console.h"]),
    ("strings", "Strings", ["strings.h"]),
    ("numbers-and-dates", "Numbers and dates", ["datetime.h"]),
    ("files", "Files", ["files.h"]),
    ("data", "DATA", ["data.h"]),
    ("lists", "Lists", ["lists.h"]),
    ("system", "Settings and system", ["system.h"]),
    ("engine3d", "3D engine", ["engine3d.h"]),
    ("content3d", "3D content", ["scene3d.h", "textures.h"]),
]

# What an argument of a common name means, where its declaration says no more.
COMMON_ARGUMENTS = {
    "window": "window handle from `hvx_openwindow` or `hvx_createdialog` (0 or unknown: see Bad input)",
    "parent": "handle of the owning window, 0 for none",
    "handle": "window handle",
    "dialog": "dialog handle from `hvx_createdialog`",
    "id": "control identifier, unique within its window",
    "control_id": "control identifier, 0 for the window itself",
    "x": "horizontal position in pixels from the left edge of the client area",
    "y": "vertical position in pixels from the top edge of the client area",
    "z": "depth position in world units",
    "x1": "start, pixels from the left", "y1": "start, pixels from the top",
    "x2": "end, pixels from the left", "y2": "end, pixels from the top",
    "cx": "centre, pixels from the left", "cy": "centre, pixels from the top",
    "dx": "horizontal offset in pixels", "dy": "vertical offset in pixels",
    "radius": "radius in pixels",
    "left": "left edge in pixels",
    "top": "top edge in pixels",
    "width": "width in pixels",
    "height": "height in pixels",
    "colour": "colour 0x00RRGGBB, as `RGB` makes it (bit 24: palette index)",
    "fill": "fill colour 0x00RRGGBB",
    "outline": "outline colour 0x00RRGGBB",
    "foreground": "text colour 0x00RRGGBB",
    "background": "background colour 0x00RRGGBB; `HVX_NO_BACKGROUND` or bit 31 set: transparent",
    "text": "NUL-terminated text; null counts as \"\"",
    "title": "title text; null counts as \"\"",
    "path": "file path; `\\` and `/` both separate folders",
    "handler": "handler subroutine of the program, or null for none",
    "sprite": "sprite from `LoadSprite` or `CreateSprite`; null: see Bad input",
    "mesh": "address of the program's mesh variable",
    "camera": "address of the program's camera variable",
    "light": "address of the program's light variable",
    "scene": "address of the program's scene variable",
    "landscape": "address of the program's landscape variable",
    "screen": "the screen: the screen variable's address, or its number",
    "file": "file handle stored by `hvx_openfile`",
    "list": "list header from `ListCreate`",
    "position": "a list node, as the walk gives it",
    "data": "the program's data pointer",
    "notebook": "notebook widget, from `GetControlWidget`",
    "page": "page widget of a notebook",
    "widget": "GTK widget",
    "buffer": "the program's buffer",
    "length": "length in bytes",
    "count": "number of items",
    "index": "0-based index",
    "enable": "non-zero enables, 0 disables",
    "flag": "non-zero sets, 0 clears",
    "ms": "milliseconds",
    "interval_ms": "interval in milliseconds",
    "radians": "angle in radians",
    "degrees": "angle in degrees",
    "value": "the value",
    "name": "name text",
    "prompt": "text printed before the input, null for none",
    "format": "printf-like format",
    "ignored": "not read",
    "ignored1": "not read",
    "ignored2": "not read",
    "unused": "not read",
    "unused1": "not read",
    "unused2": "not read",
    "reserved": "not read",
    "free_data": "non-zero frees each removed node's data with `hvx_delete`",
    "enabled": "non-zero turns it on, 0 off",
    "vertices": "number of vertices", "indices": "number of indices",
    "frame_width": "width of one frame in pixels", "frame_height": "height of one frame in pixels",
    "frame_count": "number of frames",
    "timer_id": "the program's number for the timer, delivered in `CODE`",
    "minimum": "smallest value", "maximum": "largest value",
    "vk": "virtual-key code (Win32 numbering: 1 left button, 37..40 arrows, 65..90 letters)",
    "...": "the values of the format's items, in order",
}

TAGS = ("param", "return", "bad", "differs", "example")
DECLARATION_START = re.compile(r"^(extern\s|const\s|void|int|uint|char|float|double|intptr_t|"
                               r"size_t|hvx_|wchar_t)")


class Entry:
    def __init__(self, name, header, page):
        self.name = name
        self.header = header
        self.page = page
        self.signatures = {}  # build ("both", "linux", "windows") -> declaration
        self.doc = None       # parsed /// block
        self.params = []      # (type, name) of the first signature
        self.result = "void"
        self.variable = False


def parse_doc(lines):
    doc = {"summary": [], "param": {}, "return": "", "bad": "", "differs": "", "example": ""}
    current = None
    for line in lines:
        match = re.match(r"@(\w+)\s*(.*)", line)
        if match and match.group(1) in TAGS:
            tag, text = match.groups()
            if tag == "param":
                pname, _, text = text.partition(" ")
                doc["param"][pname] = text.strip()
                current = ("param", pname)
            else:
                doc[tag] = text.strip()
                current = (tag, None)
        elif current is None:
            doc["summary"].append(line)
        elif current[0] == "param":
            doc["param"][current[1]] += " " + line
        else:
            doc[current[0]] += " " + line
    doc["summary"] = join_lines(doc["summary"])
    return doc


def join_lines(lines):
    """Lines as one paragraph, except that a line opening with "- " starts a
    list item of its own."""
    text = ""
    for line in lines:
        if line.startswith("- "):
            text += ("\n\n" if text and "\n- " not in "\n" + text else "\n") + line
        else:
            text += (" " if text else "") + line
    return text.strip()


def split_params(text):
    params, depth, part = [], 0, ""
    for char in text:
        if char == "," and depth == 0:
            params.append(part)
            part = ""
            continue
        depth += char in "(["
        depth -= char in ")]"
        part += char
    if part.strip():
        params.append(part)
    result = []
    for param in params:
        param = " ".join(param.split())
        if param in ("void", "..."):
            if param == "...":
                result.append(("...", "..."))
            continue
        match = re.match(r"(.*?)([A-Za-z_]\w*)\s*(\[\d*\])?$", param)
        ptype, pname, array = match.groups()
        result.append(((ptype.strip() + (" " if not ptype.endswith("*") else "")).strip()
                       .replace(" *", "*") + ("*" if array else ""), pname))
    return result


def parse_declaration(text):
    """(name, result type, params, is variable) of one declaration."""
    text = " ".join(text.split()).rstrip(";")
    match = re.match(r"(.*?)\(\s*(\w+)\s*\)\s*\((.*)\)$", text)  # type(NAME)(params)
    if not match:
        match = re.match(r"(.*?)([A-Za-z_]\w*\$?)\s*\((.*)\)$", text)
    if match:
        result, name, params = match.groups()
        return name, " ".join(result.split()).replace(" *", "*"), split_params(params), False
    match = re.match(r"extern\s+(.*?)([A-Za-z_]\w*)\s*(\[\])?$", text)
    result, name, array = match.groups()
    return name, " ".join(result.split()).replace(" *", "*") + ("[]" if array else ""), [], True


def build_of(conditions):
    """The build the innermost _WIN32 condition selects, else both."""
    builds = [c for c in conditions if c]
    return builds[-1] if builds else "both"


def skip_block(lines, i, line):
    """Past the last line of a multi-line enum or function-pointer typedef
    that starts at line i - 1."""
    if line.startswith("enum"):
        while not lines[i - 1].strip().startswith("}"):
            i += 1
    elif line.startswith("typedef") and "(" in line and not line.endswith(";"):
        while not lines[i - 1].strip().endswith(";"):
            i += 1
    return i


def read_header(path, header, default_page, entries, sections):
    """Adds the header's declarations to entries and its comments to
    sections (its first comment as the intro, the others as notes), in
    reading order."""
    page = default_page
    conditions = []  # per open #if: the build it selects, or None
    doc_lines = []
    lines = open(path, encoding="utf-8").read().split("\n")
    first_comment = True
    i = 0
    while i < len(lines):
        line = lines[i].strip()
        i += 1
        if line.startswith("#"):
            directive = line.split()
            if directive[0] in ("#ifdef", "#ifndef", "#if"):
                target = None
                if len(directive) > 1 and directive[1] == "_WIN32":
                    target = "windows" if directive[0] == "#ifdef" else "linux"
                conditions.append(target)
            elif directive[0] == "#else" and conditions and conditions[-1]:
                conditions[-1] = "linux" if conditions[-1] == "windows" else "windows"
            elif directive[0] == "#endif":
                conditions.pop()
            continue
        if line.startswith("///"):
            text = line[3:].strip()
            if text.startswith("@page"):
                page = text.split()[1]
            else:
                doc_lines.append(text)
            continue
        if line.startswith("/*"):
            comment = [line]
            while "*/" not in comment[-1]:
                comment.append(lines[i].strip())
                i += 1
            text = join_lines([" ".join(c.lstrip("/").rstrip("/").strip(" *").split())
                               for c in comment])
            sections.append((page, "intro" if first_comment else "note", header, text))
            first_comment = False
            continue
        if not DECLARATION_START.match(line) or line.startswith(("typedef", "extern \"C\"")):
            i = skip_block(lines, i, line)
            if not line:
                doc_lines = []
            continue
        declaration = line
        while ";" not in declaration:
            declaration += " " + lines[i].strip()
            i += 1
        declaration = declaration.partition(";")[0]
        name, result, params, variable = parse_declaration(declaration + ";")
        entry = entries.get(name)
        if entry is None:
            entry = Entry(name, header, page)
            entry.result, entry.params, entry.variable = result, params, variable
            entries[name] = entry
            sections.append((page, "entry", header, name))
        entry.signatures[build_of(conditions)] = " ".join(declaration.split()) + ";"
        if doc_lines:
            entry.doc = parse_doc(doc_lines)
        doc_lines = []


def collect():
    entries, sections = {}, []
    for page, _, headers in PAGES:
        for header in headers:
            read_header(os.path.join(INCLUDE, "halvex", header), "halvex/" + header, page,
                        entries, sections)
    return entries, sections


def example(entry, doc):
    """The call with the example's arguments, or its statements as given."""
    given = doc["example"]
    if ";" in given or entry.variable:
        return given.replace("; ", ";\n").strip()
    call = f"{entry.name}({given});"
    return call if entry.result == "void" else f"{entry.result} result = {call}"


def render_entry(entry):
    doc = entry.doc or parse_doc([])
    out = [f"### `{entry.name}`", ""]
    out.append("```c")
    if "both" in entry.signatures or len(entry.signatures) == 1:
        out.append(next(iter(entry.signatures.values())))
    else:
        for build, label in (("linux", "Linux"), ("windows", "Windows")):
            out.append(f"/* {label} */ " + entry.signatures[build])
    out.append("```")
    out.append("")
    out.append(doc["summary"])
    out.append("")
    if entry.params:
        out.append("| Argument | Type | Meaning |")
        out.append("|---|---|---|")
        for ptype, pname in entry.params:
            meaning = doc["param"].get(pname) or COMMON_ARGUMENTS.get(pname, "")
            out.append(f"| `{pname}` | `{ptype}` | {meaning} |")
        out.append("")
    if doc["return"]:
        out.append(f"**Result:** {doc['return']}")
        out.append("")
    if doc["bad"]:
        out.append(f"**Bad input:** {doc['bad']}")
        out.append("")
    builds = set(entry.signatures)
    differs = doc["differs"]
    if builds == {"linux"}:
        differs = ("Declared in the Linux build only. " + differs).strip()
    elif builds == {"windows"}:
        differs = ("Declared in the Windows build only. " + differs).strip()
    elif "both" not in builds:
        differs = ("The two builds declare it differently (above). " + differs).strip()
    if differs:
        out.append(f"**Back ends:** {differs}")
        out.append("")
    out.append("```c")
    out.append(example(entry, doc))
    out.append("```")
    out.append("")
    return out


def render_page(slug, title, entries, sections):
    out = [f"# {title}", "", "[All families](README.md)", ""]
    names = [s[3] for s in sections if s[0] == slug and s[1] == "entry"]
    for page, kind, header, text in sections:
        if page != slug:
            continue
        if kind == "intro":
            out += [f"## `<{header}>`", "", text, ""]
        elif kind == "note":
            out += [("> " + line).rstrip() for line in text.split("\n")] + [""]
        else:
            out += render_entry(entries[text])
    index = ", ".join(f"[`{n}`](#{anchor(n)})" for n in names)
    out[4:4] = [f"Entry points: {index}", ""]
    return "\n".join(out).rstrip() + "\n"


def anchor(name):
    return re.sub(r"[^a-z0-9_\- ]", "", name.lower()).replace(" ", "-")


def render_index(sections):
    out = ["# Reference of the entry points", "",
           "Every entry point the public headers (`include/halvex.h`) declare, one page per "
           "family: its declaration, what each argument means, its result, the neutral answer "
           "to bad input, what differs between the GTK (Linux) and Win32 (Windows) back ends, "
           "and a call as a compiler's output makes it. The pages are generated from the "
           "headers' comments by `scripts/reference.py`; the test `docs_reference_current` "
           "fails when they fall behind.", "",
           "Conventions of every page: a window handle is a positive number from "
           "`hvx_openwindow` (0: none); a colour is 0x00RRGGBB; a string is a NUL-terminated "
           "byte string where null counts as \"\"; the examples assume `win` holds an open "
           "window and `on_event` is a handler subroutine (`int on_event(void)`).", "",
           "| Family | Entry points |", "|---|---|"]
    for slug, title, _ in PAGES:
        count = sum(1 for s in sections if s[0] == slug and s[1] == "entry")
        out.append(f"| [{title}]({slug}.md) | {count} |")
    out.append("")
    return "\n".join(out)


def check_documented(entries):
    """Every entry point says what it does, what each argument means, and
    how it is called."""
    faults = []
    for entry in entries.values():
        if not (entry.doc and entry.doc["summary"]):
            faults.append(f"{entry.header}: {entry.name} has no /// description")
            continue
        if not entry.doc["example"]:
            faults.append(f"{entry.header}: {entry.name} has no @example")
        for _, pname in entry.params:
            if not (entry.doc["param"].get(pname) or pname in COMMON_ARGUMENTS):
                faults.append(f"{entry.header}: {entry.name} does not say what {pname} is")
    for fault in faults:
        print(fault, file=sys.stderr)
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "reference"))
    parser.add_argument("--names", action="store_true")
    args = parser.parse_args()
    entries, sections = collect()
    if args.names:
        print("\n".join(sorted(entries)))
        return 0
    os.makedirs(args.out, exist_ok=True)
    for slug, title, _ in PAGES:
        with open(os.path.join(args.out, slug + ".md"), "w", encoding="utf-8") as page:
            page.write(render_page(slug, title, entries, sections))
    with open(os.path.join(args.out, "README.md"), "w", encoding="utf-8") as index:
        index.write(render_index(sections))
    return 0 if check_documented(entries) else 1


if __name__ == "__main__":
    sys.exit(main())
