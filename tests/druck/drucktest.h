#pragma once

#include "druck/druckblatt.h"
#include "druck/drucker.h"
#include "druck/druckschrift.h"
#include "druck/schriftmass.h"

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>

// Helpers for the tests of every print: a font of round numbers, the paper sizes a print must fit, and the
// text of a PDF file.

// Every character is `groesse` * 10 twips wide (100 at size 10), every line `groesse` * 20 high.
class FesteSchrift : public Schriftmass {
public:
    QString familie() const override { return QStringLiteral("Fest"); }
    double breite(const QString& text, const DruckSchriftart& s) const override {
        return double(text.size()) * s.groesse * 10;
    }
    double zeilenhoehe(const DruckSchriftart& s) const override { return s.groesse * 20.0; }
};

// The printable area of a paper size as Qt's own printer lays it out (PDF, default margins).
inline DruckFlaeche PapierFlaeche(QPageSize::PageSizeId papier, bool quer) {
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPageSize(QPageSize(papier));
    p.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRectF r = p.pageLayout().paintRect(QPageLayout::Point);
    return DruckFlaeche{r.width() * 20, r.height() * 20};
}

// Lays a print out in Liberation Sans on A4 and on Letter and checks that every text starts inside the
// printable width of the page and ends at its right margin, as far in from the right as the left margin is
// from the left (the page number keeps its own place, one text width from the edge). The layout should fill
// every column with text too long for it.
inline void SpaltenImDruckbereich(bool quer, const std::function<void(Druckblatt&)>& layout) {
    const Druckschrift schrift(QStringLiteral("Liberation Sans"));
    const double rand = quer ? 350 : 800;
    for (const auto papier : {QPageSize::A4, QPageSize::Letter}) {
        Druckblatt d(schrift, PapierFlaeche(papier, quer), quer);
        layout(d);
        const DruckDokument& dok = d.dokument();
        for (const DruckSeite& seite : dok.seiten) {
            for (const DruckText& t : seite.texte) {
                if (t.x < 0 || t.x >= dok.flaeche.breite)
                    QFAIL(qPrintable(QStringLiteral("'%1' starts at %2 twips, outside the %3 twips of %4")
                                         .arg(t.text)
                                         .arg(t.x)
                                         .arg(dok.flaeche.breite)
                                         .arg(QPageSize::name(papier))));
                const double ende = t.x + schrift.breite(t.text, t.schrift);
                if (ende > dok.flaeche.breite - rand + 0.01 && !t.text.startsWith(QStringLiteral("Page - ")))
                    QFAIL(
                        qPrintable(QStringLiteral("'%1' ends at %2 twips, past the margin at %3 twips of %4")
                                       .arg(t.text)
                                       .arg(ende)
                                       .arg(dok.flaeche.breite - rand)
                                       .arg(QPageSize::name(papier))));
            }
        }
    }
}

// A word of a PDF file as pdftotext finds it: its right end and its top, in points from the paper's
// top-left corner.
struct PdfWort {
    QString text;
    double rechts = 0;
    double oben = 0;
};

// The words of every page of a PDF file, and the paper's width in points (-1 when it can't be read).
inline std::pair<QList<PdfWort>, double> PdfWoerter(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {{}, -1};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    double breite = -1;
    static const QRegularExpression seite(QStringLiteral("<page width=\"([0-9.]+)\""));
    static const QRegularExpression wort(QStringLiteral(
        "<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto m = seite.globalMatch(html); m.hasNext();)
        breite = std::max(breite, m.next().captured(1).toDouble());
    QList<PdfWort> woerter;
    for (auto m = wort.globalMatch(html); m.hasNext();) {
        const auto treffer = m.next();
        woerter.append({treffer.captured(3), treffer.captured(2).toDouble(), treffer.captured(1).toDouble()});
    }
    return {woerter, breite};
}

// The texts of a page, in print order, that equal the given text.
inline QList<DruckText> TexteMit(const DruckSeite& seite, const QString& text) {
    QList<DruckText> gefunden;
    for (const DruckText& t : seite.texte)
        if (t.text == text)
            gefunden.append(t);
    return gefunden;
}

// The texts of a page that start at the given height, in print order.
inline QStringList Zeile(const DruckSeite& seite, double y) {
    QStringList texte;
    for (const DruckText& t : seite.texte)
        if (qAbs(t.y - y) < 0.01)
            texte.append(t.text);
    return texte;
}

// The texts of a page that start at exactly the given height, each with its x: "text@x".
inline QStringList ZeileMitX(const DruckSeite& seite, double y) {
    QStringList texte;
    for (const DruckText& t : seite.texte)
        if (t.y == y)
            texte << QStringLiteral("%1@%2").arg(t.text).arg(t.x);
    return texte;
}

// Answers the print dialog in its place: `kopien` copies (-1: cancelled) into the PDF file on A4, counting
// the dialogs in `gezeigt`. Undo with setzeDruckerDialog({}).
inline void DruckerDialogAntwortet(int kopien, const QString& datei, int* gezeigt = nullptr) {
    setzeDruckerDialog([=](QPrinter& p) {
        if (gezeigt)
            ++*gezeigt;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(datei);
        p.setPageSize(QPageSize(QPageSize::A4));
        return kopien;
    });
}

// The text of a PDF file, laid out as on paper; pages are separated by form feeds.
inline QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The value beside a title block's label in a PDF's text, as far as the line goes; empty where there is no
// such label.
inline QString PdfTitelwert(const QString& text, const QString& name) {
    const QRegularExpression zeile(QRegularExpression::escape(name) + QStringLiteral("[ \\t]+([^\\n]*)"));
    return zeile.match(text).captured(1).trimmed();
}
