"""Workbooks for the tests, made and read by an independent library (openpyxl) or by hand.

  mappen.py schreiben OUT.xlsx SPEC.json   a workbook by openpyxl from a description
  mappen.py fremd OUT.xlsx SPEC.json       by openpyxl, then cells replaced as another program writes them
  mappen.py roh OUT.xlsx SPEC.json         a package put together by hand (stored results, odd layouts)
  mappen.py gross OUT.xlsx ROWS            one sheet of ROWS rows of two inline texts
  mappen.py xls OUT.xls                    the committed .xls fixture, made with xlwt
  mappen.py xlsgross OUT.xls ROWS          one sheet "Words": a heading and ROWS rows of texts, made with xlwt
  mappen.py xlswlt OUT.xls SPEC.json       an .xls by xlwt from a description
  mappen.py ssconvert OUT SPEC.json        a workbook by gnumeric's ssconvert (its format by OUT's end: .xls,
                                           .xls5 for the older format, .xlsx); exit code 3 without ssconvert
  mappen.py biff OUT.xls VARIANT           an .xls put together record by record, sound, damaged or flooded
  mappen.py lesen IN.xlsx                  what openpyxl reads, as JSON on stdout
"""
import datetime
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile


def wert(v):
    if isinstance(v, dict):
        if "datum" in v:
            return datetime.date.fromisoformat(v["datum"])
        if "datumzeit" in v:
            return datetime.datetime.fromisoformat(v["datumzeit"])
        if "zeit" in v:
            return datetime.time.fromisoformat(v["zeit"])
        if "fehler" in v:
            return v["fehler"]
        if "formel" in v:
            return v["formel"]
    return v


def schreiben(ziel, auftrag):
    import openpyxl
    wb = openpyxl.Workbook()
    wb.remove(wb.active)
    for blatt in auftrag["blaetter"]:
        if blatt.get("diagramm"):
            wb.create_chartsheet(blatt["name"])
            continue
        ws = wb.create_sheet(blatt["name"])
        for zeile in blatt.get("zeilen", []):
            nummer, zellen = zeile[0], zeile[1:]
            for spalte, v in enumerate(zellen, start=1):
                if v is not None:
                    ws.cell(row=nummer, column=spalte, value=wert(v))
        for bereich in blatt.get("verbunden", []):
            ws.merge_cells(bereich)
    wb.save(ziel)


def fremd(ziel, auftrag):
    """A workbook by openpyxl ("epoch1904" for the 1904 date system), then reworked as other spreadsheet
    programs write: "ersetzt" gives the first sheet's cells by reference as XML (formulas with their stored
    results, shared strings), "geteilt" the shared-string table they refer to."""
    import openpyxl
    import re
    import shutil
    import tempfile
    wb = openpyxl.Workbook()
    wb.remove(wb.active)
    if auftrag.get("epoch1904"):
        wb.epoch = openpyxl.utils.datetime.CALENDAR_MAC_1904
    ws = wb.create_sheet(auftrag["name"])
    for zeile in auftrag["zeilen"]:
        for spalte, v in enumerate(zeile[1:], start=1):
            if v is not None:
                ws.cell(row=zeile[0], column=spalte, value=wert(v))
    roh_datei = tempfile.mktemp(suffix=".xlsx")
    wb.save(roh_datei)
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    with zipfile.ZipFile(roh_datei) as zin, zipfile.ZipFile(ziel, "w", zipfile.ZIP_DEFLATED) as zout:
        for info in zin.infolist():
            daten = zin.read(info.filename).decode("utf-8")
            if info.filename == "xl/worksheets/sheet1.xml":
                for bezug, zelle in auftrag.get("ersetzt", {}).items():
                    daten, n = re.subn(f'<c r="{bezug}"[^>]*?(/>|>.*?</c>)', lambda _: zelle, daten, count=1)
                    assert n == 1, bezug
            elif info.filename == "xl/_rels/workbook.xml.rels" and "geteilt" in auftrag:
                daten = daten.replace("</Relationships>", '<Relationship Id="rIdS" Type="http://schemas.openxml'
                                      'formats.org/officeDocument/2006/relationships/sharedStrings" '
                                      'Target="sharedStrings.xml"/></Relationships>')
            zout.writestr(info, daten)
        if "geteilt" in auftrag:
            eintraege = "".join(f"<si><t>{t}</t></si>" for t in auftrag["geteilt"])
            zout.writestr("xl/sharedStrings.xml", f'<sst {ns} count="{len(auftrag["geteilt"])}">{eintraege}</sst>')
    shutil.os.remove(roh_datei)


def roh(ziel, auftrag):
    """A minimal package: the sheets' XML as given, optional shared strings and styles."""
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    rns = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
    rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    absolut = auftrag.get("absolut", False)
    teile = {}
    blaetter, beziehungen = [], []
    for i, blatt in enumerate(auftrag["blaetter"], start=1):
        teile[f"xl/worksheets/sheet{i}.xml"] = f'<worksheet {ns}><sheetData>{blatt["daten"]}</sheetData></worksheet>'
        blaetter.append(f'<sheet name="{blatt["name"]}" sheetId="{i}" r:id="rId{i}"/>')
        ziel_teil = f"/xl/worksheets/sheet{i}.xml" if absolut else f"worksheets/sheet{i}.xml"
        beziehungen.append(f'<Relationship Id="rId{i}" Type="{rel}worksheet" Target="{ziel_teil}"/>')
    if "texte" in auftrag:
        teile["xl/sharedStrings.xml"] = f'<sst {ns}>{auftrag["texte"]}</sst>'
        beziehungen.append(f'<Relationship Id="rIdS" Type="{rel}sharedStrings" Target="sharedStrings.xml"/>')
    if "formate" in auftrag:
        teile["xl/styles.xml"] = f'<styleSheet {ns}>{auftrag["formate"]}</styleSheet>'
        beziehungen.append(f'<Relationship Id="rIdF" Type="{rel}styles" Target="styles.xml"/>')
    pr = '<workbookPr date1904="1"/>' if auftrag.get("datum1904") else ""
    teile["xl/workbook.xml"] = f'<workbook {ns} {rns}>{pr}<sheets>{"".join(blaetter)}</sheets></workbook>'
    teile["xl/_rels/workbook.xml.rels"] = (
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        + "".join(beziehungen) + "</Relationships>")
    teile["_rels/.rels"] = (
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        f'<Relationship Id="rId1" Type="{rel}officeDocument" Target="xl/workbook.xml"/></Relationships>')
    teile["[Content_Types].xml"] = (
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
    with zipfile.ZipFile(ziel, "w", zipfile.ZIP_DEFLATED) as z:
        for name, inhalt in teile.items():
            z.writestr(name, '<?xml version="1.0" encoding="UTF-8"?>' + inhalt)


def gross(ziel, zeilen):
    teile = []
    for r in range(1, zeilen + 1):
        teile.append(f'<row r="{r}"><c r="A{r}" t="inlineStr"><is><t>m{r}</t></is></c>'
                     f'<c r="B{r}" t="inlineStr"><is><t>f{r}</t></is></c></row>')
    roh(ziel, {"blaetter": [{"name": "Gross", "daten": "".join(teile)}]})


def xls(ziel):
    import xlwt
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Vokabeln")
    ws.write(0, 0, "English")
    ws.write(0, 1, "Spanish")
    ws.write(0, 2, "Note")
    zeilen = [("house", "la casa", "noun"), ("to say \"yes\"", "decir \"sí\"", ""),
              ("two and a half", 2.5, "a number"), ("third", 3, "")]
    for r, (a, b, c) in enumerate(zeilen, start=1):
        ws.write(r, 0, a)
        ws.write(r, 1, b)
        if c:
            ws.write(r, 2, c)
    ws.write(5, 0, "day")
    ws.write(5, 1, datetime.date(2024, 3, 5), xlwt.easyxf(num_format_str="YYYY-MM-DD"))
    wb.add_sheet("Leer")
    wb.save(ziel)


def xlsgross(ziel, zeilen):
    import xlwt
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Words")
    for i, kopf in enumerate(["English", "Foreign", "Annotation"]):
        ws.write(0, i, kopf)
    for r in range(1, zeilen + 1):
        ws.write(r, 0, f"word meaning {r}")
        ws.write(r, 1, f"palabra número {r}")
        if r % 3 == 0:
            ws.write(r, 2, "an annotation of some length")
    wb.save(ziel)


def xlswlt(ziel, auftrag):
    """Cells as in the JSON description: texts, numbers, booleans, {"datum": ...}, {"fehler": "#DIV/0!"}."""
    import xlwt
    wb = xlwt.Workbook(encoding="utf-8")
    wb.dates_1904 = auftrag.get("datum1904", False)
    datum = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    for blatt in auftrag["blaetter"]:
        ws = wb.add_sheet(blatt["name"])
        for zeile in blatt.get("zeilen", []):
            nummer, zellen = zeile[0], zeile[1:]
            for spalte, v in enumerate(zellen):
                if isinstance(v, dict) and "fehler" in v:
                    # by its code: xlwt's own table of names has #N/A and #VALUE! wrong
                    codes = {"#NULL!": 0, "#DIV/0!": 7, "#VALUE!": 15, "#REF!": 23, "#NAME?": 29, "#NUM!": 36,
                             "#N/A": 42}
                    ws.row(nummer - 1).set_cell_error(spalte, codes[v["fehler"]])
                elif isinstance(v, dict) and "datum" in v:
                    ws.write(nummer - 1, spalte, wert(v), datum)
                elif v is not None:
                    ws.write(nummer - 1, spalte, v)
    wb.save(ziel)


def ssconvert(ziel, auftrag):
    """A Gnumeric workbook from the description (cells as Gnumeric reads typed text: "=1/0" is a formula,
    {"datum": serial} a date, {"wahr": true} a boolean), converted by ssconvert."""
    from xml.sax.saxutils import escape, quoteattr
    programm = shutil.which("ssconvert")
    if not programm:
        sys.exit(3)
    konvention = '<gnm:Calculation DateConvention="Apple:1904"/>' if auftrag.get("datum1904") else ""
    namen, blaetter = [], []
    for blatt in auftrag["blaetter"]:
        namen.append(f"<gnm:SheetName>{escape(blatt['name'])}</gnm:SheetName>")
        zellen = []
        for zeile in blatt.get("zeilen", []):
            nummer, werte = zeile[0], zeile[1:]
            for spalte, v in enumerate(werte):
                ort = f'Row="{nummer - 1}" Col="{spalte}"'
                if v is None:
                    continue
                if isinstance(v, dict) and "datum" in v:
                    zellen.append(f'<gnm:Cell {ort} ValueType="40" ValueFormat="yyyy-mm-dd">{v["datum"]}</gnm:Cell>')
                elif isinstance(v, dict) and "wahr" in v:
                    zellen.append(f'<gnm:Cell {ort} ValueType="20">{"TRUE" if v["wahr"] else "FALSE"}</gnm:Cell>')
                elif isinstance(v, str) and v.startswith("="):
                    zellen.append(f"<gnm:Cell {ort}>{escape(v)}</gnm:Cell>")
                elif isinstance(v, str):
                    zellen.append(f'<gnm:Cell {ort} ValueType="60">{escape(v)}</gnm:Cell>')
                else:
                    zellen.append(f'<gnm:Cell {ort} ValueType="40">{v}</gnm:Cell>')
        blaetter.append(f"<gnm:Sheet><gnm:Name>{escape(blatt['name'])}</gnm:Name>"
                        f"<gnm:Cells>{''.join(zellen)}</gnm:Cells></gnm:Sheet>")
    quelle = ('<?xml version="1.0" encoding="UTF-8"?>'
              '<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">' + konvention +
              f"<gnm:SheetNameIndex>{''.join(namen)}</gnm:SheetNameIndex>"
              f"<gnm:Sheets>{''.join(blaetter)}</gnm:Sheets></gnm:Workbook>")
    formate = {".xls": "Gnumeric_Excel:excel_biff8", ".xls5": "Gnumeric_Excel:excel_biff7",
               ".xlsx": "Gnumeric_Excel:xlsx2"}
    endung = os.path.splitext(ziel)[1]
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "quelle.gnumeric")
        with open(datei, "w", encoding="utf-8") as f:
            f.write(quelle)
        umgebung = dict(os.environ, HOME=ordner)
        umgebung.pop("DISPLAY", None)
        subprocess.run([programm, "-T", formate[endung], datei, ziel], check=True, env=umgebung,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)


# --- an .xls record by record ---

def satz(typ, daten):
    return struct.pack("<HH", typ, len(daten)) + daten


def utext(t, laenge=2):
    """A text with its character count and flag byte: 8-bit characters where they fit, else 16-bit."""
    try:
        zeichen, flag = t.encode("latin-1"), 0
    except UnicodeEncodeError:
        zeichen, flag = t.encode("utf-16-le"), 1
    return struct.pack("<H" if laenge == 2 else "<B", len(zeichen) >> flag) + bytes([flag]) + zeichen


def zelle(zeile, spalte, xf=0):
    return struct.pack("<HHH", zeile, spalte, xf)


def biff(ziel, variante):
    """One sheet "Blatt" holding every kind of cell record; the variant damages one thing, or floods the
    stream with 32 MiB of records that add nothing to what is read."""
    flut = 32 << 20
    leer = satz(0x003C, b"")
    texte = ["house", "la casa", "Wörter", "слово"]
    sst = struct.pack("<II", 99, 0xFFFFFFFF if variante == "sst-anzahl-riesig" else len(texte))
    sst += b"".join(utext(t) for t in texte)
    fortsetzungen = []
    if variante == "sst-leere-texte-flut":
        # empty strings after the four, in CONTINUE records of a whole number of them
        anzahl = flut // 3
        sst = struct.pack("<II", 99, len(texte) + anzahl) + sst[8:]
        fortsetzungen = [b"\0\0\0" * 2741] * (anzahl // 2741)
    if variante == "sst-fortgesetzt":
        # "abcdef" cut after "abc"; its rest comes in 16-bit characters after a new flag byte; the next
        # string starts a part of its own, without one.
        sst = struct.pack("<II", 2, 2) + struct.pack("<HB", 6, 0) + b"abc"
        fortsetzungen = [b"\x01" + "déf".encode("utf-16-le"), utext("xyz")]
    elif variante == "sst-zeichen-fehlen":
        sst = struct.pack("<II", 1, 1) + struct.pack("<HB", 65535, 0) + b"abc"
    elif variante == "continue-ohne-flag":
        sst = struct.pack("<II", 1, 1) + struct.pack("<HB", 6, 1) + "ab".encode("utf-16-le") + b"c"
        fortsetzungen = [b""]
    global_saetze = [
        satz(0x0809, struct.pack("<HHHH", 0x0600, 0x0005, 0, 0) + bytes(8)),
        satz(0x0042, struct.pack("<H", 1200)),
        satz(0x0022, struct.pack("<H", 1 if variante == "datum1904" else 0)),
        satz(0x041E, struct.pack("<H", 164) + utext("yyyy-mm-dd")),
        satz(0x00E0, struct.pack("<HH", 0, 0) + bytes(16)),
        satz(0x00E0, struct.pack("<HH", 0, 164) + bytes(16)),
    ]
    if variante == "continue-verstreut":
        global_saetze.append(satz(0x003C, b"\x01\x02\x03"))
    if variante == "verschluesselt":
        global_saetze.append(satz(0x002F, struct.pack("<H", 1) + bytes(52)))
    name = utext("Blatt", 1)
    boundsheet_laenge = 4 + 4 + 2 + len(name)
    global_saetze.append(None)  # the sheet's entry, once its position is known
    global_saetze.append(satz(0x00FC, sst))
    global_saetze += [satz(0x003C, f) for f in fortsetzungen]
    if variante == "sst-continue-flut":
        global_saetze.append(leer * (flut // len(leer)))
    global_saetze.append(satz(0x000A, b""))
    # the same sheet's entry over and over
    eintraege = flut // boundsheet_laenge if variante == "blatt-flut" else 1
    position = sum(len(s) for s in global_saetze if s) + boundsheet_laenge * eintraege
    if variante == "blatt-hinter-ende":
        position = 0x7FFFFFF0
    global_saetze[global_saetze.index(None)] = satz(0x0085, struct.pack("<IBB", position, 0, 0) + name) * eintraege

    label_index = 1000 if variante == "labelsst-ausserhalb" else 1
    blatt = [
        satz(0x0809, struct.pack("<HHHH", 0x0600, 0x0010, 0, 0) + bytes(8)),
        satz(0x00FD, zelle(0, 0) + struct.pack("<I", 0)),
        satz(0x00FD, zelle(0, 1) + struct.pack("<I", label_index)),
        satz(0x0204, zelle(1, 0) + utext("Wörter")),
        satz(0x027E, zelle(1, 1) + struct.pack("<I", (5 << 2) | 2)),
        satz(0x0203, zelle(1, 2) + struct.pack("<d", 2.5)),
        satz(0x027E, zelle(1, 3) + struct.pack("<I", (1234 << 2) | 3)),
        satz(0x00BD, struct.pack("<HH", 2, 0) + struct.pack("<HI", 0, (1 << 2) | 2)
             + struct.pack("<HI", 1, (45356 << 2) | 2) + struct.pack("<HI", 0, ((-7) << 2 | 2) & 0xFFFFFFFF)
             + struct.pack("<H", 2)),
        satz(0x0205, zelle(3, 0) + bytes([1, 0])),
        satz(0x0205, zelle(3, 1) + bytes([0x07, 1])),
        satz(0x0006, zelle(3, 2) + bytes([1, 0, 0, 0, 0, 0, 0xFF, 0xFF]) + bytes(6)),
        satz(0x0006, zelle(4, 0) + bytes([0, 0, 0, 0, 0, 0, 0xFF, 0xFF]) + bytes(6)),
    ]
    if variante == "formel-ohne-text":
        # the text result of a formula beyond the read area is not the missing one
        blatt.append(satz(0x0006, zelle(4, 5) + bytes([0, 0, 0, 0, 0, 0, 0xFF, 0xFF]) + bytes(6)))
        blatt.append(satz(0x0207, utext("falsch")))
    else:
        blatt.append(satz(0x0207, utext("CHAT")))
    blatt += [
        satz(0x0006, zelle(4, 1) + struct.pack("<d", 3) + bytes(6)),
        satz(0x0006, zelle(4, 2) + bytes([2, 0, 0x2A, 0, 0, 0, 0xFF, 0xFF]) + bytes(6)),
        satz(0x0006, zelle(4, 3) + bytes([3, 0, 0, 0, 0, 0, 0xFF, 0xFF]) + bytes(6)),
        satz(0x00FD, zelle(4, 4) + struct.pack("<I", 1 if variante == "sst-fortgesetzt" else 3)),
    ]
    if variante == "continue-verstreut":
        blatt.insert(3, satz(0x003C, b"\x00"))
    if variante == "continue-flut":
        blatt.insert(4, leer * (flut // len(leer)))
    if variante == "verschachtelt":
        blatt[1:1] = [satz(0x0809, bytes(16))] * 10000 + [satz(0x00FD, zelle(0, 0) + bytes(4))] + \
            [satz(0x000A, b"")] * 10000
    if variante == "satz-zu-lang":
        blatt.append(struct.pack("<HH", 0x0204, 0xFFFF) + zelle(5, 0))
    else:
        blatt.append(satz(0x000A, b""))
    strom = b"".join(global_saetze) + b"".join(blatt)
    if variante == "abgeschnitten":
        strom = strom[:len(b"".join(global_saetze)) - 10]
    from xlwt.CompoundDoc import XlsDoc
    XlsDoc().save(ziel, strom)
    if variante in ("strom-riesig", "strom-groesser-als-datei"):
        with open(ziel, "r+b") as f:
            daten = f.read()
            eintrag = daten.index("Workbook".encode("utf-16-le"))
            f.seek(eintrag + 120)
            f.write(struct.pack("<I", 0xFFFFFFF0 if variante == "strom-riesig" else 400 << 20))


def lesen(quelle):
    import openpyxl
    wb = openpyxl.load_workbook(quelle)
    ergebnis = {"blaetter": []}
    for ws in wb.worksheets:
        zellen = {}
        for zeile in ws.iter_rows():
            for c in zeile:
                if c.value is not None:
                    zellen[c.coordinate] = {"wert": c.value, "typ": c.data_type, "fett": bool(c.font.b),
                                            "format": c.number_format,
                                            "links": c.alignment.horizontal == "left",
                                            "mitte": c.alignment.vertical == "center"}
        breiten = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
        ergebnis["blaetter"].append({"name": ws.title, "zellen": zellen, "breiten": breiten,
                                     "zeilen": ws.max_row})
    json.dump(ergebnis, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    befehl = sys.argv[1]
    if befehl == "schreiben":
        schreiben(sys.argv[2], json.loads(open(sys.argv[3], encoding="utf-8").read()))
    elif befehl == "fremd":
        fremd(sys.argv[2], json.loads(open(sys.argv[3], encoding="utf-8").read()))
    elif befehl == "roh":
        roh(sys.argv[2], json.loads(open(sys.argv[3], encoding="utf-8").read()))
    elif befehl == "gross":
        gross(sys.argv[2], int(sys.argv[3]))
    elif befehl == "xls":
        xls(sys.argv[2])
    elif befehl == "xlsgross":
        xlsgross(sys.argv[2], int(sys.argv[3]))
    elif befehl == "xlswlt":
        xlswlt(sys.argv[2], json.loads(open(sys.argv[3], encoding="utf-8").read()))
    elif befehl == "ssconvert":
        ssconvert(sys.argv[2], json.loads(open(sys.argv[3], encoding="utf-8").read()))
    elif befehl == "biff":
        biff(sys.argv[2], sys.argv[3])
    elif befehl == "lesen":
        lesen(sys.argv[2])
