#pragma once

#include "quiztest.h"

#include "core/protokolldatei.h"

// A protocol in memory (and, when saved, on disk) for the viewer and print tests. The current user is
// "pupil"; grades show as letters.
struct ProtokollFixture : QuizFixture {
    ProtokollFixture() {
        st.Benutzer = QStringLiteral("pupil");
        st.AppLanguage = QStringLiteral("en");
    }

    // Appends a quiz of 13 right answers of 16 (81 %, grade B), typed, direction 1, on 2024-05-01 at
    // midnight, lasting 2:05.
    ProtokollEintrag& eintrag(const QString& benutzer, const QString& lektion = QStringLiteral("Unit 1")) {
        ProtokollEintrag& e = st.ProtokollEintraege[std::size_t(++st.ProtokollAnzahl)];
        e = ProtokollEintrag();
        e.Benutzer = benutzer;
        e.Sprache = QStringLiteral("French");
        e.Lektion = lektion;
        e.Richtig = 13;
        e.Abgefragt = 16;
        e.Prozent = 81;
        e.Note = 2;
        e.Datum = datumAus(QDate(2024, 5, 1));
        e.Dauer = datumAus(QDateTime(QDate(1899, 12, 30), QTime(0, 2, 5)));
        e.ZeitProVokabel = QStringLiteral("7.8");
        return e;
    }

    void eintraege(int n, const QString& benutzer = QStringLiteral("pupil")) {
        for (int i = 0; i < n; ++i)
            eintrag(benutzer, QStringLiteral("Unit %1").arg(i + 1));
    }
};
