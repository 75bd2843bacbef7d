// The audit-log viewer (master users only): the rows of a day or a period,
// optionally filtered by a text or by one user, each row's text beside the
// grid; a text search into a reading panel; the print of the rows found and
// the export of the grid.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/RunSelection.h"
#include "shell/audit/ArqLogSearch.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class Database;
class DataSetModel;
}  // namespace kit::db
namespace Ui {
class TF_Arqlog;
}

namespace shell {

class TF_Arqlog;
inline kit::ui::FormGlobal<TF_Arqlog> F_Arqlog;

class TF_Arqlog : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;  // first: the query runs on it

public:
    explicit TF_Arqlog(kit::db::Database& db, QWidget* parent = nullptr);
    ~TF_Arqlog() override;

    void FormShow();
    void MaskEdit1Exit();      // the day search
    void MaskEdit2Exit();      // the period search
    void CheckBox1Click();     // "Somente do Usuario Selecionado"
    void CheckBox2Click();     // "Por Período"
    void SpeedButton1Click();  // "OK": the text search
    void BitBtn2Click();       // "Fechar" of the reading panel
    void BitBtn6Click();       // "&Imprimir"
    void BitBtn1Click();       // "Relação de Usuário p/Excel"

    // The viewer's query (the rows the grid shows).
    kit::db::DataSet Qy_Arqlog;
    std::unique_ptr<Ui::TF_Arqlog> ui;

    // The date a date edit holds, or an invalid date after telling the user.
    QDate typedDate(const QString& text) const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lists the rows of `s`; a period search gives its two dates.
    void run(const LogSearch& s, const QDate& periodFrom = {}, const QDate& periodTo = {});
    void showText();

    std::unique_ptr<kit::db::DataSetModel> model_;
    bool shown_ = false;
    kit::ui::RunSelection run_;  // the search whose rows the grid holds
    kit::ui::FormGlobalBinding<TF_Arqlog> global_{F_Arqlog, this};
};

}  // namespace shell
