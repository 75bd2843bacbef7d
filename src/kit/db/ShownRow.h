// The row a window shows from the store, as it showed it: what an
// alteration's changed columns are measured from.
//
// A window whose save writes only the columns the user changed (so that what
// another seat saved meanwhile in the others stays) takes the row every time
// it shows one read from the store (a load, a click, its own save read
// back), never when "Alterar" is pressed. A box the shop lets be changed
// while the row is only shown (a number typed, a picker's fill, a choice from
// a list) is then a change like one typed after "Alterar", and the save
// writes it; measured from the boxes at "Alterar" it would look unchanged,
// and the save would report success with nothing of it stored.
//
//   shown_.take(code, columnsOf(boxes()), storedRow);    // the row shown
//   ...                                                  // "Alterar", typing
//   shown_.write(tr, "ORDMED", "CODIGO", columnsOf(boxes()), {{"CODUSU", user}});
//
// `shown` holds each column as the boxes show it (the form the save reads
// them in), `stored` each column as read, for the guard: a column is written
// only over the value it held when shown, so another seat's change of the
// same column refuses the save rather than being overwritten.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace kit::db {

class Transaction;

class ShownRow {
public:
    // The row `key` shown: its columns as the boxes show them, and as stored.
    void take(const QVariant& key, const QVariantMap& shown, const QVariantMap& stored);
    // No row shown (a day without bookings, a new row being typed).
    void forget();
    bool has() const { return key_.isValid(); }
    const QVariant& key() const { return key_; }
    const QVariantMap& shown() const { return shown_; }
    const QVariantMap& stored() const { return stored_; }

    // The columns of `typed` whose value differs from what was shown.
    QStringList changed(const QVariantMap& typed) const;

    // Writes into the row shown the changed columns of `typed`, each over its
    // stored value, and `always` (who saved it) whatever changed. The row
    // gone: RowChangedError (kRowDeletedText); a changed column another seat
    // changed meanwhile: RowChangedError (kRowChangedText); nothing written
    // then. Returns the columns of `typed` written.
    QStringList write(Transaction& tr, const QString& table, const QString& keyColumn, const QVariantMap& typed,
                      const QVariantMap& always = {}) const;

private:
    QVariant key_;
    QVariantMap shown_;
    QVariantMap stored_;
};

}  // namespace kit::db
