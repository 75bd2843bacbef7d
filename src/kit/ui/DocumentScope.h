// What belongs to the document a window shows ends with it. A document
// window (a budget or order, a service order) opens panels on its document,
// ticks its choices, keeps modes pending for its save, remembers totals and
// selections; when the document on screen is left ("Novo", a load,
// "Cancelar", a save) none of that may stay over the next one. The window
// registers each once and ends them all in one place:
//
//   kit::ui::DocumentScope& scope = kit::ui::DocumentScope::install(this);
//   scope.panel(ui->Panel22);                            // closes (hidden)
//   scope.panel(materials, [=] { materials->close(); }); // closes by its own "Sair"
//   scope.listing(list, [=] { list->close(); }, [=] { list->readFor(current()); });
//   scope.tick(ui->CheckBox9);                           // unticked
//   scope.kept(ui->CheckBox5, "print with photo");      // a print choice: stays
//   scope.state("IndiceMajoracao", [] { state.index.reset(); });
//   scope.storedWhen([this] { return number() == storedHeaderNumber(); });
//   ...
//   scope.end();    // "Novo", a load, "Cancelar", a save: the document is left
//   scope.shown();  // the next one is on screen
//
// Every end() is followed by shown() once the next document (or the empty
// screen) is on it. A refused save ends nothing: what was typed, the panels and the version
// kept at the load stay until "Cancelar" or a load. A listing panel (one
// that lists stored rows of the document) closes at the end and, when the
// next document shown is a stored one, opens again read for it.
//
// `storedShown()` says whether the document on screen is the stored one:
// every command that writes into the stored document, and every print of
// its stored header, asks it first, so nothing typed into a new document (or
// left after "Cancelar") goes into the document loaded before.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace kit::ui {

class DocumentScope : public QObject {
    Q_OBJECT
public:
    // The scope of `window`, made once (a child of the window).
    static DocumentScope& install(QWidget* window);
    // The scope `window` installed, or null.
    static DocumentScope* of(const QWidget* window);

    // A panel of the document: closed when the document ends, by `close`
    // (the panel's own closing, which drops what it was typing), or hidden.
    void panel(QWidget* panel, std::function<void()> close = {});
    // A panel listing the document's stored rows: closed at the end, and
    // read again (`reread`) when the next document shown is stored, if it
    // was open.
    void listing(QWidget* panel, std::function<void()> close, std::function<void()> reread);
    // A tick of the document: unticked when it ends.
    void tick(QAbstractButton* box);
    // A print choice the shop keeps from one document to the next: stays.
    void kept(QAbstractButton* box, const QString& why);
    // A pending mode, remembered figure or selection of the document, by a
    // name for the walk: `clear` empties it.
    void state(const QString& name, std::function<void()> clear);

    // How the window tells the stored document is the one on screen.
    void storedWhen(std::function<bool()> onScreen);
    bool storedShown() const;

    // The document on screen is left: panels close, ticks and states empty.
    void end();
    // The next document is on screen: the listings open for it when it is
    // stored and they were open on the one before.
    void shown();

    // What was registered, for the walk over the document windows.
    QList<QWidget*> panels() const;
    QList<QWidget*> listings() const;
    QList<QAbstractButton*> ticks() const;
    QList<QAbstractButton*> keptChoices() const;
    QStringList states() const;
    // Whether `w` (a panel, a listing, a tick or a kept choice) is registered.
    bool holds(const QObject* w) const;

private:
    explicit DocumentScope(QWidget* window);

    struct Panel {
        QPointer<QWidget> widget;
        std::function<void()> close;
        std::function<void()> reread;  // listings only
        bool reopen = false;
    };
    struct State {
        QString name;
        std::function<void()> clear;
    };
    std::vector<Panel> panels_;
    QList<QPointer<QAbstractButton>> ticks_, kept_;
    std::vector<State> states_;
    std::function<bool()> stored_;
};

}  // namespace kit::ui
