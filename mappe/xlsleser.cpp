#include "mappe/xlsleser.h"

#include <QFile>
#include <freexl.h>

XlsLeser::~XlsLeser() {
    if (handle_)
        freexl_close(handle_);
}

std::unique_ptr<XlsLeser> XlsLeser::oeffnen(const QString& pfad) {
    std::unique_ptr<XlsLeser> leser(new XlsLeser);
    const int ergebnis = freexl_open(QFile::encodeName(pfad).constData(), &leser->handle_);
    if (ergebnis != FREEXL_OK)
        return nullptr; // the destructor closes what was opened
    unsigned int passwort = 0;
    unsigned int anzahl = 0;
    if (freexl_get_info(leser->handle_, FREEXL_BIFF_PASSWORD, &passwort) != FREEXL_OK ||
        passwort == FREEXL_BIFF_OBFUSCATED ||
        freexl_get_info(leser->handle_, FREEXL_BIFF_SHEET_COUNT, &anzahl) != FREEXL_OK)
        return nullptr;
    for (unsigned int i = 0; i < anzahl; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(leser->handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK ||
            !name)
            return nullptr;
        leser->namen_.append(QString::fromUtf8(name));
    }
    return leser;
}

QStringList XlsLeser::blattNamen() const {
    return namen_;
}

bool XlsLeser::blattLesen(const QString& name, Blattinhalt& inhalt) {
    const qsizetype index = namen_.indexOf(name);
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    if (index < 0 ||
        freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle_, &zeilen, &spalten) != FREEXL_OK)
        return false;
    inhalt = Blattinhalt();
    zeilen = std::min<unsigned int>(zeilen, Blattinhalt::MaxZeilen);
    spalten = std::min<unsigned short>(spalten, Blattinhalt::MaxSpalten);
    for (unsigned int z = 0; z < zeilen; ++z) {
        for (unsigned short s = 0; s < spalten; ++s) {
            FreeXL_CellValue wert{};
            if (freexl_get_cell_value(handle_, z, s, &wert) != FREEXL_OK)
                return false;
            QString text;
            switch (wert.type) {
            case FREEXL_CELL_INT:
                text = QString::number(wert.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = ZahlAlsText(wert.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                text = QString::fromUtf8(wert.value.text_value);
                break;
            default:
                continue;
            }
            inhalt.setzen(int(z) + 1, s + 1, Zellwert::alsText(text));
        }
    }
    return true;
}
