"""Workbooks for the tests, made and read by an independent library (openpyxl) or by hand.

  mappen.py schreiben OUT.xlsx SPEC.json   a workbook by openpyxl from a description
  mappen.py fremd OUT.xlsx SPEC.json       by openpyxl, then cells replaced as another program writes them
  mappen.py roh OUT.xlsx SPEC.json         a package put together by hand (stored results, odd layouts)
  mappen.py gross OUT.xlsx ROWS            one sheet of ROWS rows of two inline texts
  mappen.py xls OUT.xls                    the committed .xls fixture, made with xlwt
  mappen.py lesen IN.xlsx                  what openpyxl reads, as JSON on stdout
"""
import datetime
import json
import sys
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
    elif befehl == "lesen":
        lesen(sys.argv[2])
