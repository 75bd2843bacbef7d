// "Relação de Adiantamentos": the client advances with or without a balance
// left, the movements of the selected one, their print, and "Ajustar Saldo",
// which writes off what is left of an advance.
#pragma once

#include "finance/advances/AdvanceList.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Reland;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::advances {

class TF_Reland;
inline kit::ui::FormGlobal<TF_Reland> F_Reland;

class TF_Reland : public QDialog {
    Q_OBJECT
public:
    explicit TF_Reland(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Reland() override;

    std::unique_ptr<Ui::TF_Reland> ui;
    kit::db::DataSet& advances() { return *advances_; }
    kit::db::DataSet& moves() { return *moves_; }

    AdvanceState state() const;
    void mostrar();       // "Mostrar" and each radio button
    void Edit1Exit();     // the advance's code typed
    void Edit2Change();   // the client's name typed
    void ajustarSaldo();  // "Ajustar Saldo": opens the panel with the balance
    bool confirma();      // "Confirma": writes the write-off
    void cancela();       // "Cancela"
    void imprimir();      // "&Imprimir"

private:
    void relist(const QString& sql, const QVariantMap& params = {});
    void reopenMoves();
    void showMoves(const QVariant& code);
    void closePanel();

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> advances_;
    std::unique_ptr<kit::db::DataSet> moves_;
    // The advance whose balance the open panel writes off: the list, the
    // searches and the states are off until "Confirma" or "Cancela".
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Reland")};
    // Its used amount as the panel read it: the balance proposed.
    QVariant usedAsRead_;
    kit::ui::FormGlobalBinding<TF_Reland> global_{F_Reland, this};
};

}  // namespace finance::advances
