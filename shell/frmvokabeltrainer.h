#pragma once

#include "core/statuszeile.h"
#include "widgets/qtuserinterface.h"

#include <QMainWindow>
#include <array>

class AppInfoBlase;
class AppState;
class GrosserKnopf;
class Hauptbefehle;
class Hauptmenue;
class Hauptstatusleiste;
class Lektionsstatusfeld;
class KlickBild;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

// The program's home: the language and unit lists, the unit's learning status, the commands. Closing it ends
// the program. It is also the core's way to the screen.
class FrmVokabelTrainer : public QMainWindow, public QtUserInterface {
    Q_OBJECT
public:
    // Becomes the program's user interface at once; messages go to meldungsziel when given (tests).
    explicit FrmVokabelTrainer(AppState& app, UserInterface* meldungsziel = nullptr);
    ~FrmVokabelTrainer() override;

    // Rebuild the lists from the data folder and select an entry (the remembered one when asked).
    void Aktualisiere_Sprachen(bool SprDef, bool LekDef);
    void Aktualisiere_Lektionen(bool LekDef);
    void Sprache_gewaehlt(bool Gewaehlt);
    void Lektion_gewaehlt(bool Gewaehlt);

    void Start();
    void RefreshToolBar();
    void ShowAppInfo(const QString& InfoText, const QString& InfoTTT, int InfoImageID, qint32 InfoForeColor,
                     int InfoActID);
    void HideAppInfo(int InfoActID);
    void StatusleisteAktualisieren(bool takt);
    void LektionsstatusAnzeigen();
    void HintergrundAnwenden(); // the work area takes Hintergrundfarbe

    // What the core and the other windows reach.
    int meldung(const QString& text, int stil, const QString& titel) override;
    int meldungMitHilfe(const QString& text, int stil, const QString& titel, int hilfeThema) override;
    int loeschfrage(const QString& text, int stil, const QString& titel, int hilfeThema) override;
    void abfrageBefehleAktivieren(bool an) override;
    void statusleisteAktualisieren() override;
    void vokabelAnzahlAnzeigen(int anzahl) override;
    void datenordnerNeuLesen() override;
    QString gewaehlteSprache() const override;
    QString gewaehlteLektion() const override;

    // Messages go here instead of to the screen (tests).
    void setMeldungsziel(UserInterface* ziel) { meldungsziel_ = ziel; }

    AppState& app() const { return app_; }
    Hauptbefehle* befehle() const { return befehle_; }
    Hauptmenue* menues() const { return menue_; }
    bool IstSpracheGewaehlt() const { return istSpracheGewaehlt_; }
    bool IstLektionGewaehlt() const { return istLektionGewaehlt_; }
    int AktAppInfo() const { return aktAppInfo_; }
    QComboBox* sprachen() const { return Sprachen_; }
    QComboBox* lektionen() const { return Lektionen_; }

    // Double click on the unit list, PageUp/PageDown, a click on a status-bar panel (1-based).
    void Lektionen_DblClick();
    void Form_KeyDown(int taste);
    void StatusBar_PanelClick(int panel);
    void MainTimer_Timer();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    QWidget* elternFenster() const override;

private:
    void Form_Load();
    void Form_Resize();
    void Sprachen_Click();
    void Lektionen_Click();
    void kopfSymbolRegel();
    void lektionLaden();

    void aufbauenKopf(QWidget* flaeche);
    void aufbauenKnoepfe(QWidget* flaeche);

    AppState& app_;
    UserInterface* meldungsziel_ = nullptr;
    Hauptbefehle* befehle_ = nullptr;
    Hauptmenue* menue_ = nullptr;

    QWidget* Arbeitsflaeche_ = nullptr;
    QToolBar* Toolbar_ = nullptr;
    QWidget* listenZeile_ = nullptr;
    QComboBox* Sprachen_ = nullptr;
    QComboBox* Lektionen_ = nullptr;
    QFrame* frmInfo_ = nullptr;
    QFrame* Linie1_ = nullptr;
    QFrame* Linie2_ = nullptr;
    KlickBild* lblSprache_ = nullptr;
    KlickBild* lblLektion_ = nullptr;
    KlickBild* imgIcon_ = nullptr;
    KlickBild* imgFileIcon_ = nullptr;
    Lektionsstatusfeld* InfoArea_ = nullptr;
    AppInfoBlase* blase_ = nullptr;
    Hauptstatusleiste* statusleiste_ = nullptr;
    std::array<GrosserKnopf*, 4> knoepfe_{};
    QTimer* MainTimer_ = nullptr;

    bool istSpracheGewaehlt_ = false;
    bool istLektionGewaehlt_ = false;
    bool lektionBehalten_ = false;
    int aktAppInfo_ = 0;
    int appInfoZaehler_ = 0;
    int neuaufbauTiefe_ = 0;
    Statuszeile statuszeile_;
};
