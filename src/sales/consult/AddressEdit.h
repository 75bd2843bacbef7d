// "Alterar Endereço e Responsável pela Obra": the job-site columns of a
// stored document, read when the panel opens and written at "Confirma" by
// the columns the user changed, over the row as it was read. A column that
// another seat changed meanwhile (the consultation on another seat, a save
// of the document) refuses the save ("Este registro foi alterado por outro
// usuário...") and nothing is overwritten; the refused edit keeps the row as
// it was read, so "Confirma" is refused again until the panel is opened
// anew and reads the row again.
//
//   AddressEdit edit(db);
//   if (edit.open(codigo)) show(edit.read());
//   edit.save(typed);   // RowChangedError when refused
#pragma once

#include "sales/consult/ConsultActions.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

namespace sales::consult {

class AddressEdit {
public:
    explicit AddressEdit(kit::db::Database& db);
    ~AddressEdit();

    // Reads the address of document `codigo`; false when it is not stored.
    bool open(int codigo);
    bool isOpen() const { return row_.isActive() && !row_.isEmpty(); }
    int document() const { return document_; }
    // The address as it was read.
    const WorkSiteAddress& read() const { return shown_; }
    // Writes what changed from `typed` and commits; refused, throws
    // (RowChangedError) with nothing written.
    void save(const WorkSiteAddress& typed);
    // The panel closed: the edit, refused or not, is dropped.
    void close();

private:
    kit::db::Transaction tr_;
    kit::db::DataSet row_;
    int document_ = 0;
    WorkSiteAddress shown_;
};

}  // namespace sales::consult
