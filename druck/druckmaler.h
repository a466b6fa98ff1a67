#pragma once

#include "druck/druckdokument.h"

#include <QImage>
#include <QList>

class QPrinter;

// Paints a laid-out print on the printer, `kopien` times, each copy a whole document. On a printer each
// copy is a job of its own; into a PDF file the copies follow one another. Answers false when the printer
// failed; the job under way is then abandoned, copies already finished stay printed.
bool DokumentDrucken(QPrinter& drucker, const DruckDokument& dokument, int kopien,
                     const QList<QImage>& bilder = {});
