// "Contas a Receber": the instalments by client name, period, state and
// value; one shown in "Dados da Conta a Receber"; "Baixa" tests whether the
// instalment may be received and takes it to the receivables collection.
#pragma once

#include "finance/lists/ReceberSearch.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/EditHold.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

namespace kit::db {
class Database;
class DataSetModel;
}  // namespace kit::db
namespace Ui {
class TfrmReceber;
}

namespace finance::lists {

struct ReceberContext {
    QDate today;
    bool cashDaySwitch = false;  // CONTROLE1 position 44
    bool printedRight = false;   // LIBERA position 123
    // Opens the receivables collection on an instalment's order.
    std::function<void(QWidget* owner, int order)> openCollection;
};

class TfrmReceber : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;  // first: the list reads through it

public:
    TfrmReceber(kit::db::Database& db, ReceberContext ctx, QWidget* parent = nullptr);
    ~TfrmReceber() override;

    void FormShow();
    void btnPesquisarClick();
    void btnVisualizarClick();
    void btnBaixarClick();
    void btnFecharClick();

    // The search the controls describe.
    ReceberSearch search() const;

    kit::db::DataSet qrReceber;
    std::unique_ptr<Ui::TfrmReceber> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    kit::db::Database& db_;
    ReceberContext ctx_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    bool shown_ = false;
    // "Novo" and "Alterar" stand on the tool bar, never enabled: no
    // receivable is typed from this list, and the hold names the window in
    // the table of windows with an edit.
    kit::ui::EditHold hold_{this, QStringLiteral("frmReceber")};
};

}  // namespace finance::lists
