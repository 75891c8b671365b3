#!/usr/bin/env python3
# Draws the tool bar and file list pictures in resources/icons on a 16-pixel
# grid: python3 tools/draw-icons.py resources/icons
import os, sys
out = sys.argv[1]
O, W, B, BL, A, AL, R, G, GR = "#2e3a46", "#ffffff", "#2d6db5", "#d3e2f4", "#e8a317", "#f7dd9a", "#cc3b2f", "#3c8f3e", "#8a96a2"
def page(x0=3, x1=13, y0=1, y1=15, fold=3):
    # a sheet with a folded top-right corner; edges on half pixels
    a, b, c, d = x0 + .5, x1 - .5, y0 + .5, y1 - .5
    f = b - fold
    return (f'<path d="M{a} {c}H{f}L{b} {c+fold}V{d}H{a}Z" fill="{W}" stroke="{O}"/>'
            f'<path d="M{f} {c}V{c+fold}H{b}" fill="none" stroke="{O}"/>')
def lines(x0, x1, ys, color=GR):
    return "".join(f'<rect x="{x0}" y="{y}" width="{x1-x0}" height="1" fill="{color}"/>' for y in ys)
def floppy(x0, y0, s):
    # s: outer size in pixels
    a, c = x0 + .5, y0 + .5
    b, d = x0 + s - .5, y0 + s - .5
    return (f'<path d="M{a} {c}H{b-2}L{b} {c+2}V{d}H{a}Z" fill="{B}" stroke="{O}"/>'
            f'<rect x="{x0+3}" y="{y0+1}" width="{s-7}" height="{int(s*0.3)}" fill="{W}"/>'
            f'<rect x="{x0+s-6}" y="{y0+1}" width="1" height="{int(s*0.3)-1}" fill="{O}"/>'
            f'<rect x="{x0+2}" y="{y0+int(s*0.55)}" width="{s-4}" height="{s-1-int(s*0.55)}" fill="{BL}"/>')
pencil = (f'<path d="M14.5 8.5L9 14L7 15L8 13L13.5 7.5Z" fill="{A}" stroke="{O}" stroke-linejoin="round"/>'
          f'<path d="M12.5 8.5L13.5 9.5" stroke="{O}"/>')
icons = {}
icons["btnNew"] = ("New", "standard", page(2, 12) +
    f'<path d="M13.5 1V7M10.5 4H16.5" stroke="{A}" stroke-width="1"/>'
    f'<rect x="12" y="3" width="3" height="2" fill="{A}"/><rect x="13" y="2" width="1" height="4" fill="{A}"/>')
icons["btnOpen"] = ("Open", "standard",
    f'<path d="M1.5 2.5H6L7.5 4H12.5V13.5H1.5Z" fill="{A}" stroke="{O}" stroke-linejoin="round"/>'
    f'<path d="M1.5 13.5L3.5 7.5H15.5L13 13.5Z" fill="{AL}" stroke="{O}" stroke-linejoin="round"/>')
icons["btnSave"] = ("Save", "standard", floppy(1, 1, 14) +
    f'<rect x="5" y="10" width="6" height="1" fill="{GR}"/><rect x="5" y="12" width="6" height="1" fill="{GR}"/>')
icons["btnSaveAs"] = ("Save As", "standard", floppy(1, 1, 11) + pencil)
icons["btnUndo"] = ("Undo", "standard",
    f'<path d="M12.5 13.5C14 10 13 5.5 8 5.5H5" fill="none" stroke="{B}" stroke-width="2" stroke-linecap="round"/>'
    f'<path d="M1 5.5L6 1.5V9.5Z" fill="{B}"/>')
icons["btnCut"] = ("Cut", "standard",
    f'<path d="M10.5 10L5 0.5M5.5 10L11 0.5" stroke="{GR}" stroke-width="1.6"/>'
    f'<circle cx="4.5" cy="12.5" r="2.5" fill="none" stroke="{R}" stroke-width="1.5"/>'
    f'<circle cx="11.5" cy="12.5" r="2.5" fill="none" stroke="{R}" stroke-width="1.5"/>'
    f'<rect x="7.5" y="6.5" width="1" height="1" fill="{O}"/>')
icons["btnCopy"] = ("Copy", "standard", page(1, 10, 1, 12, 2) + lines(3, 7, [5, 7]) +
    page(6, 15, 4, 15, 2) + lines(8, 13, [8, 10, 12]))
icons["btnPaste"] = ("Paste", "standard",
    f'<rect x="1.5" y="2.5" width="10" height="12" rx="1" fill="{A}" stroke="{O}"/>'
    f'<rect x="4.5" y="1.5" width="4" height="3" fill="{GR}" stroke="{O}"/>' +
    page(7, 15, 6, 15, 2) + lines(9, 13, [10, 12]))
icons["btnFind"] = ("Find", "standard",
    f'<path d="M10 10L14.5 14.5" stroke="{O}" stroke-width="2.5" stroke-linecap="round"/>'
    f'<circle cx="6.5" cy="6.5" r="4.5" fill="{BL}" stroke="{O}" stroke-width="1.5"/>'
    f'<path d="M4.5 5A2.5 2.5 0 0 1 6.5 3.5" fill="none" stroke="{W}" stroke-width="1"/>')
icons["btnReplace"] = ("Replace", "standard",
    f'<path d="M7.5 7.5L10 10" stroke="{O}" stroke-width="2" stroke-linecap="round"/>'
    f'<circle cx="5" cy="5" r="3.5" fill="{BL}" stroke="{O}" stroke-width="1.3"/>' + pencil)
icons["btnLink"] = ("Anchor", "standard",
    f'<rect x="1" y="5" width="8.5" height="6" rx="3" fill="none" stroke="{O}" stroke-width="2"/>'
    f'<rect x="6.5" y="5" width="8.5" height="6" rx="3" fill="none" stroke="{B}" stroke-width="2"/>'
    f'<rect x="8" y="4" width="2" height="2" fill="{O}"/>')
icons["btnImage"] = ("Image", "standard",
    f'<rect x="1.5" y="2.5" width="13" height="11" fill="{BL}" stroke="{O}"/>'
    f'<path d="M2 13L6 7L9 11L11 9L14 13Z" fill="{G}"/>'
    f'<circle cx="11" cy="5.5" r="1.5" fill="{A}"/>')
icons["btnMail"] = ("E-Mail Link", "standard",
    f'<rect x="1.5" y="3.5" width="13" height="9" fill="{W}" stroke="{O}"/>'
    f'<path d="M1.5 3.5L8 9L14.5 3.5" fill="none" stroke="{O}" stroke-linejoin="round"/>'
    f'<path d="M1.5 12.5L6 8M14.5 12.5L10 8" fill="none" stroke="{GR}"/>')
icons["btnHR"] = ("Horizontal Line", "standard", lines(2, 10, [2, 4]) +
    f'<rect x="1" y="7" width="14" height="2" fill="{O}"/>' + lines(2, 12, [11, 13]))
icons["btnStyle"] = ("Style Sheet", "standard", page(2, 14) +
    f'<rect x="4" y="5" width="5" height="2" fill="{R}"/>'
    f'<rect x="4" y="8" width="7" height="2" fill="{G}"/>'
    f'<rect x="4" y="11" width="6" height="2" fill="{B}"/>')
icons["btnInsertText"] = ("Insert Text", "standard", page(5, 15) + lines(7, 12, [6, 8, 10, 12]) +
    f'<rect x="0" y="8" width="5" height="2" fill="{B}"/><path d="M4 5L8 9L4 13Z" fill="{B}"/>')
icons["btnUpdate"] = ("Update Stamp", "standard",
    f'<rect x="1.5" y="2.5" width="13" height="12" fill="{W}" stroke="{O}"/>'
    f'<rect x="2" y="3" width="12" height="3" fill="{R}"/>'
    f'<rect x="4" y="1" width="1" height="3" fill="{O}"/><rect x="11" y="1" width="1" height="3" fill="{O}"/>'
    + "".join(f'<rect x="{x}" y="{y}" width="2" height="2" fill="{GR}"/>' for y in (8, 11) for x in (3, 6, 9))
    + f'<rect x="9" y="11" width="2" height="2" fill="{B}"/>' + f'<rect x="12" y="8" width="1" height="2" fill="{GR}"/>')
icons["btnIexplore"] = ("Internet Explorer Preview", "standard",
    f'<circle cx="8" cy="8" r="6.5" fill="{BL}" stroke="{B}"/>'
    f'<ellipse cx="8" cy="8" rx="3" ry="6.5" fill="none" stroke="{B}"/>'
    f'<path d="M1.5 8.5H14.5M3 4.5H13M3 11.5H13" stroke="{B}"/>')
icons["btnNetscape"] = ("Netscape Preview", "standard",
    f'<circle cx="8" cy="8" r="6.5" fill="{W}" stroke="{O}"/>'
    f'<path d="M8 2.5L10 8H6Z" fill="{R}"/><path d="M8 13.5L6 8H10Z" fill="{GR}"/>'
    f'<rect x="7.5" y="7.5" width="1" height="1" fill="{O}"/>'
    f'<rect x="7.5" y="0.5" width="1" height="1.5" fill="{O}"/><rect x="7.5" y="14" width="1" height="1.5" fill="{O}"/>'
    f'<rect x="0.5" y="7.5" width="1.5" height="1" fill="{O}"/><rect x="14" y="7.5" width="1.5" height="1" fill="{O}"/>')
icons["btnPara"] = ("Paragraph", "extended",
    f'<path d="M9 2H6A3.5 3.5 0 0 0 6 9H9Z" fill="{O}"/>'
    f'<rect x="8" y="2" width="6" height="1" fill="{O}"/>'
    f'<rect x="8" y="2" width="2" height="12" fill="{O}"/><rect x="11" y="2" width="2" height="12" fill="{O}"/>')
icons["btnBold"] = ("Bold", "extended",
    f'<path fill-rule="evenodd" fill="{O}" d="M3 2H9C12.6 2 13 6.6 10.3 7.7C13.8 8.3 13.6 14 9.4 14H3Z'
    f'M6 4.4V6.8H8.6C9.9 6.8 9.9 4.4 8.6 4.4ZM6 9.1V11.6H9C10.5 11.6 10.5 9.1 9 9.1Z"/>')
icons["btnItalic"] = ("Italic", "extended",
    f'<path fill="{O}" d="M7 2H13V4H11L8 12H10V14H3V12H5.5L8.5 4H7Z"/>')
icons["btnCenter"] = ("Center", "extended",
    f'<rect x="1" y="2" width="14" height="2" fill="{O}"/><rect x="4" y="5" width="8" height="2" fill="{O}"/>'
    f'<rect x="2" y="8" width="12" height="2" fill="{O}"/><rect x="5" y="11" width="6" height="2" fill="{O}"/>')
icons["btnUnderline"] = ("Underline", "extended",
    f'<path d="M4.5 1.5V7.5A3.5 3.5 0 0 0 11.5 7.5V1.5" fill="none" stroke="{O}" stroke-width="2.2"/>'
    f'<rect x="3" y="13" width="10" height="2" fill="{B}"/>')
icons["btnComment"] = ("Comment", "extended",
    f'<path d="M2.5 2.5H13.5Q14.5 2.5 14.5 3.5V9.5Q14.5 10.5 13.5 10.5H6.5L3.5 13.5V10.5H2.5Q1.5 10.5 1.5 9.5V3.5Q1.5 2.5 2.5 2.5Z"'
    f' fill="{AL}" stroke="{O}" stroke-linejoin="round"/>'
    f'<rect x="4" y="6" width="2" height="2" fill="{O}"/><rect x="7" y="6" width="2" height="2" fill="{O}"/>'
    f'<rect x="10" y="6" width="2" height="2" fill="{O}"/>')
icons["SpeedButton1"] = ("Line Break", "extended",
    f'<path d="M13 2V9.5H5" fill="none" stroke="{B}" stroke-width="2"/><path d="M1 9.5L6 5V14Z" fill="{B}"/>')
icons["btnBreak"] = ("Space", "extended",
    f'<path d="M2 8V12H14V8" fill="none" stroke="{O}" stroke-width="2"/>')
def table(hl):
    s = f'<rect x="1.5" y="2.5" width="13" height="11" fill="{W}" stroke="{O}"/>'
    if hl == "cell": s += f'<rect x="6" y="7" width="4" height="3" fill="{B}"/>'
    if hl == "row": s += f'<rect x="2" y="7" width="12" height="3" fill="{B}"/>'
    s += f'<rect x="2" y="3" width="12" height="3" fill="{BL}"/>' if hl != "row" else f'<rect x="2" y="3" width="12" height="3" fill="{BL}"/>'
    s += f'<path d="M1.5 6.5H14.5M1.5 10.5H14.5M5.5 2.5V13.5M10.5 2.5V13.5" stroke="{O}"/>'
    return s
icons["btnTd"] = ("Table Cell", "extended", table("cell"))
icons["btnTr"] = ("Table Row", "extended", table("row"))
def digit(d, x, y, c=B):
    px = {1: [(1,0,1,4),(0,1,1,1),(0,3,3,1)], 2: [(0,0,2,1),(2,1,1,1),(1,2,1,1),(0,3,3,1)],
          3: [(0,0,3,1),(1,1,2,1),(2,2,1,1),(0,3,3,1)]}[d]
    return "".join(f'<rect x="{x+a}" y="{y+b}" width="{w}" height="{h}" fill="{c}"/>' for a,b,w,h in px)
icons["btnOl"] = ("Ordered LIst", "extended",
    digit(1, 1, 1) + digit(2, 1, 6) + digit(3, 1, 11) + lines(6, 15, [2, 7, 12], O) + lines(6, 12, [3, 8, 13], GR))
icons["btnUl"] = ("Unordered List", "extended",
    "".join(f'<rect x="1" y="{y}" width="3" height="3" fill="{B}"/>' for y in (1, 6, 11)) +
    lines(6, 15, [2, 7, 12], O) + lines(6, 12, [3, 8, 13], GR))
icons["btnListItem"] = ("List Item", "extended",
    lines(6, 13, [2, 13], GR) + f'<rect x="1" y="6" width="3" height="3" fill="{B}"/>' +
    f'<rect x="6" y="6" width="9" height="2" fill="{O}"/>' + lines(6, 12, [8], GR))
icons["btnFont"] = ("Font", "extended",
    f'<path fill-rule="evenodd" fill="{O}" d="M2 12L6.8 1H9.2L14 12H11.5L10.5 9.5H5.5L4.5 12ZM6.4 7.3H9.6L8 3.4Z"/>'
    f'<rect x="1" y="13" width="14" height="2" fill="{R}"/>')
os.makedirs(out, exist_ok=True)
for name, (hint, bar, body) in icons.items():
    with open(os.path.join(out, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n' + body.replace("/><", "/>\n<") + "\n</svg>\n")

# The file list's pictures, one per kind of file, and the folder tree's.
files = {
    "file-document": page(2, 14) + f'<path d="M7 6.5L4.5 9L7 11.5M9 6.5L11.5 9L9 11.5" fill="none" stroke="{B}" stroke-width="1.2"/>',
    "file-stylesheet": page(2, 14) + f'<rect x="4" y="5" width="5" height="2" fill="{R}"/><rect x="4" y="8" width="7" height="2" fill="{G}"/><rect x="4" y="11" width="6" height="2" fill="{B}"/>',
    "file-script": page(2, 14) + f'<rect x="4" y="5" width="3" height="1" fill="{A}"/><rect x="6" y="7" width="5" height="1" fill="{A}"/><rect x="6" y="9" width="4" height="1" fill="{A}"/><rect x="4" y="11" width="3" height="1" fill="{A}"/>',
    "file-image": page(2, 14) + f'<rect x="4" y="6" width="7" height="6" fill="{BL}"/><path d="M4 12L6.5 8.5L8.5 11L9.5 10L11 12Z" fill="{G}"/><rect x="9" y="7" width="1" height="1" fill="{A}"/>',
    "file-text": page(2, 14) + lines(4, 11, [6, 8, 10, 12]),
    "file-other": page(2, 14),
    # The folder tree's own: a folder, an open one, a drive.
    "folder": f'<path d="M1.5 3.5H6L7.5 5H14.5V13.5H1.5Z" fill="{A}" stroke="{O}"/><path d="M1.5 6.5H14.5" fill="none" stroke="{AL}"/>',
    "folder-open": f'<path d="M1.5 3.5H6L7.5 5H13.5V7.5" fill="{A}" stroke="{O}"/><path d="M1.5 3.5V13.5H12.5L15 7.5H4Z" fill="{AL}" stroke="{O}" stroke-linejoin="round"/>',
    "drive": f'<path d="M1.5 9.5L3.5 4.5H12.5L14.5 9.5V13.5H1.5Z" fill="{BL}" stroke="{O}" stroke-linejoin="round"/><path d="M1.5 9.5H14.5" fill="none" stroke="{O}"/><rect x="11" y="11" width="2" height="1" fill="{G}"/>',
}
for name, body in files.items():
    with open(os.path.join(out, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n' + body.replace("/><", "/>\n<") + "\n</svg>\n")
