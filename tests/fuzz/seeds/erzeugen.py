"""Makes the fuzz targets' seed files in the folders beside this script: a few tiny inputs each, sound and
damaged, from which a fuzzer starts and over which CI runs every target once. The files are committed; run
this again (with Debian's python3 and python3-xlwt) only to change them.

  /usr/bin/python3 tests/fuzz/seeds/erzeugen.py
"""
import gzip
import io
import os
import struct
import sys
import zipfile
import zlib

hier = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(hier, "..", "..", "mappe"))
import mappen  # noqa: E402  the workbook records the reader's tests are built from


def schreiben(ziel, name, daten):
    ordner = os.path.join(hier, ziel)
    os.makedirs(ordner, exist_ok=True)
    with open(os.path.join(ordner, name), "wb") as f:
        f.write(daten)


def verweisen(ziel, name, auf):
    os.makedirs(os.path.join(hier, ziel), exist_ok=True)
    pfad = os.path.join(hier, ziel, name)
    if os.path.lexists(pfad):
        os.remove(pfad)
    os.symlink(os.path.relpath(auf, os.path.dirname(pfad)), pfad)


# --- unit and protocol files: each input is read as both ---

def wortzeile(anzahl, fremd, deutsch, anmerkung=b""):
    felder = [anzahl, fremd, deutsch, anmerkung] + [b"0"] * 5 + [b"1986-02-13"] * 5 + [b"2"] * 5 + \
        [b"2024-03-05"] * 5
    return b" ".join(b'"' + f + b'"' for f in felder) + b"\r\n"


einheit = b'"V 3.0" "2004-03-07 08:05:09<<>>2004-03-08 09:00:00<<>>1986-02-13 00:00:00"\r\n' + \
    wortzeile(b"1", b"la casa", b"the house", b"noun") + wortzeile(b"0", "Wörter".encode(), b"words")
schreiben("fuzz_record", "unit-v30.lek", einheit)
schreiben("fuzz_record", "unit-cut-in-a-field.lek", einheit[:-30])
# A field in Windows-1252 among fields in UTF-8, and a line short of its fields.
schreiben("fuzz_record", "unit-mixed.lek", einheit + b'"0" "W\xf6rter" "words"\r\n')
protokoll = b'"V 3.0" "my header, with blanks"\r\n' + \
    b'"user" "French" "Lesson 1" "2004-05-01 10:11:12" "00:07:12" "0" "1" "18" "20"\r\n'
schreiben("fuzz_record", "protocol-v30.prk", protokoll)
schreiben("fuzz_record", "protocol-v25.prk", b'"V 2.5" "header"\r\n'
          b'"Lesson 1" "38108" "1" "user" "0.005" "18" "20" "French" "1"\r\n')
schreiben("fuzz_record", "protocol-v10.prk",
          b'"Lesson 1" "01.05.2004" "1" "user" "00:07:12" "18" "20" "French" "Nein"\r\n')
schreiben("fuzz_record", "protocol-unquoted.prk", b'V 3.0, ""\nuser,French,Lesson 1,2004-05-01,00:07:12,0')


# --- workbook streams (BIFF8 from the reader's test records; the oldest versions bare) and .xls files ---

class Strom:
    """Stands in for xlwt's compound document: keeps the workbook stream as it is."""
    def save(self, ziel, strom):
        with open(ziel, "wb") as f:
            f.write(strom)


def biff8(variante):
    import xlwt.CompoundDoc
    xlwt.CompoundDoc.XlsDoc = Strom
    pfad = os.path.join(hier, "fuzz_biff", "biff8-" + variante + ".bin")
    mappen.biff(pfad, variante)


os.makedirs(os.path.join(hier, "fuzz_biff"), exist_ok=True)
for variante in ("sound", "sst-fortgesetzt", "abgeschnitten", "satz-zu-lang"):
    biff8(variante)


def biff_alt(version, saetze):
    typ = {2: 0x0009, 3: 0x0209, 4: 0x0409}[version]
    bof = struct.pack("<HH", version << 8, 0x0010) + (b"" if version == 2 else b"\0\0")
    return mappen.satz(typ, bof) + b"".join(saetze) + mappen.satz(0x000A, b"")


# BIFF2: a LABEL, a NUMBER and an INTEGER, each with three bytes of attributes.
biff2 = biff_alt(2, [
    mappen.satz(0x0004, struct.pack("<HH", 0, 0) + b"\0\0\0" + bytes([5]) + b"house"),
    mappen.satz(0x0004, struct.pack("<HH", 0, 1) + b"\0\0\0" + bytes([7]) + b"la casa"),
    mappen.satz(0x0003, struct.pack("<HH", 1, 0) + b"\0\0\0" + struct.pack("<d", 2.5)),
    mappen.satz(0x0002, struct.pack("<HH", 1, 1) + b"\0\0\0" + struct.pack("<H", 3)),
])
schreiben("fuzz_biff", "biff2.bin", biff2)
# A LABEL whose length claims more characters than the record holds.
schreiben("fuzz_biff", "biff2-label-too-long.bin", biff_alt(2, [
    mappen.satz(0x0004, struct.pack("<HH", 0, 0) + b"\0\0\0" + bytes([200]) + b"house"),
]))
schreiben("fuzz_biff", "biff3.bin", biff_alt(3, [
    mappen.satz(0x0204, struct.pack("<HHHH", 0, 0, 0, 5) + b"house"),
    mappen.satz(0x027E, struct.pack("<HHHI", 0, 1, 0, 7 << 2 | 2)),
]))

# .xls files: the committed fixture, a compound document cut short, and a bare BIFF2 file.
verweisen("fuzz_xls", "vokabeln.xls", os.path.join(hier, "..", "..", "mappe", "vokabeln.xls"))
with open(os.path.join(hier, "..", "..", "mappe", "vokabeln.xls"), "rb") as f:
    schreiben("fuzz_xls", "vokabeln-cut.xls", f.read()[:1536])
verweisen("fuzz_xls", "biff2.xls", os.path.join(hier, "fuzz_biff", "biff2.bin"))


# --- .xlsx: parts split at "=====" lines into a package the target builds, and a whole zip ---

mappe = b'<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" ' \
    b'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">' \
    b'<sheets><sheet name="Words" sheetId="1" r:id="rId1"/></sheets></workbook>'
blatt = b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>' \
    b'<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>la casa</t></is></c></row>' \
    b'<row r="2"><c r="A2" s="1"><v>45356</v></c><c r="B2"><v>2.5</v></c>' \
    b'<c r="C2" t="b"><v>1</v></c></row></sheetData></worksheet>'
texte = b'<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1">' \
    b'<si><t>house</t></si></sst>'
stile = b'<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">' \
    b'<numFmts count="1"><numFmt numFmtId="164" formatCode="yyyy-mm-dd"/></numFmts>' \
    b'<cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="164" applyNumberFormat="1"/></cellXfs></styleSheet>'
schreiben("fuzz_xlsx", "parts.txt", b"\n=====\n".join([mappe, blatt, texte, stile]))
schreiben("fuzz_xlsx", "parts-unclosed.txt", b"\n=====\n".join([mappe, blatt[:-30], texte, stile]))

puffer = io.BytesIO()
with zipfile.ZipFile(puffer, "w") as z:
    def hinein(name, inhalt):
        # A fixed time, so that the file changes only with what is in it.
        z.writestr(zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0)), inhalt, zipfile.ZIP_DEFLATED)

    rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    hinein("[Content_Types].xml", '<Types xmlns="http://schemas.openxmlformats.org/package/2006/'
               'content-types"><Default Extension="xml" ContentType="application/xml"/></Types>')
    hinein("_rels/.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
               'relationships"><Relationship Id="rId1" Type="' + rel + 'officeDocument" '
               'Target="xl/workbook.xml"/></Relationships>')
    hinein("xl/_rels/workbook.xml.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/'
               'package/2006/relationships"><Relationship Id="rId1" Type="' + rel + 'worksheet" '
               'Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="' + rel + 'sharedStrings" '
               'Target="sharedStrings.xml"/></Relationships>')
    hinein("xl/workbook.xml", mappe)
    hinein("xl/worksheets/sheet1.xml", blatt)
    hinein("xl/sharedStrings.xml", texte)
schreiben("fuzz_xlsx", "words.xlsx", puffer.getvalue())
schreiben("fuzz_xlsx", "words-cut.xlsx", puffer.getvalue()[:400])


# --- packed answers: the first byte chooses gzip (odd) or deflate and the piece size, the second the room ---

text = b"Morvellanquist " * 20
gz = gzip.compress(text, mtime=0)
schreiben("fuzz_entpacker", "gzip.bin", bytes([1 | 2 << 1, 0]) + gz)
schreiben("fuzz_entpacker", "gzip-two-members.bin", bytes([1 | 7 << 1, 3]) + gz + gzip.compress(b"x", mtime=0))
schreiben("fuzz_entpacker", "gzip-bad-crc.bin", bytes([1, 1]) + gz[:-8] + b"\0\0\0\0" + gz[-4:])
schreiben("fuzz_entpacker", "gzip-cut.bin", bytes([1 | 4 << 1, 2]) + gz[:len(gz) // 2])
schreiben("fuzz_entpacker", "deflate-zlib.bin", bytes([0, 5]) + zlib.compress(text))
roh = zlib.compressobj(wbits=-15)
schreiben("fuzz_entpacker", "deflate-raw.bin", bytes([3 << 1, 0]) + roh.compress(text) + roh.flush() + b"tail")
