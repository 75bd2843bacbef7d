// "Consulta de Boletim de Ocorrências": the occurrence reports (never an
// order's follow-up notes), found by client or installer; however it closes,
// the report under the cursor is the one chosen.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

class QLineEdit;

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
}

namespace Ui {
class TF_Consbol;
}

namespace operations::installation {

class TF_Consbol : public QDialog {
    Q_OBJECT
public:
    explicit TF_Consbol(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Consbol() override;

    // "CLIENTE" (byInstaller false) or "PROFISSIONAL" typed.
    void search(const QString& text, bool byInstaller);
    kit::db::DataSet& reports() { return *Qy_Boletim; }
    // The CODIGO of the report under the cursor when it closed (0: none).
    int chosen() const { return chosen_; }
    void done(int result) override;

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    kit::ui::DbGrid* DBGrid1 = nullptr;
    std::unique_ptr<Ui::TF_Consbol> ui;

private:
    std::unique_ptr<kit::db::Transaction> tr_;
    kit::db::DataSet* Qy_Boletim = nullptr;
    int chosen_ = 0;
};

}  // namespace operations::installation
