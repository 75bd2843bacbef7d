// The base of the budget models 2 to 6 and of the budget by sets
// (TF_Impedido_a, TF_Impedido_b, TF_impedido_c, TF_impedido_d,
// TF_Impedido_e, TF_Impedido_f): the page header with the logo and the
// document box, a title band of client and work-site fields that each model
// lists, per room its heading, its item rows (the cells of BudgetItemRows)
// and its footer with the quantities by kind and the subtotal, the closing
// block (notes, delivery forecast, payment conditions, observations with the
// phrase, the totals box, the two signatures) and the address footer; the
// word "O R Ç A M E N T O" down the left margin when the parameter record
// asks for it.
//
// The models differ in captions, widths and a few rules; each model's class
// lists its title fields and says what it is, the rules that differ read
// the model here, named as the shop's layouts name them.
#pragma once

#include "printing/layouts/SalesLayout.h"
#include "printing/layouts/budgets/BudgetItemRows.h"

#include <QHash>

#include <functional>
#include <vector>

namespace printing::layouts {

enum class BudgetModel { Model2 = 2, Model3 = 3, Model4 = 4, Model5 = 5, Model6 = 6, Sets = 0 };

class BudgetLayout : public SalesLayout {
public:
    // The handlers, in the order the report raises them.
    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& print);
    void QRBand3BeforePrint(kit::report::Band& band, bool& print);
    void QRBand4BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail2BeforePrint(kit::report::Band& band, bool& print);
    void QRBand5BeforePrint(kit::report::Band& band, bool& print);
    void QRBand2BeforePrint(kit::report::Band& band, bool& print);

    BudgetModel model() const { return model_; }

protected:
    BudgetLayout(SalesPrintContext context, BudgetModel model);

    // One caption and its value on the title band; a work-site field is
    // hidden with the work-site block.
    struct TitleField {
        const char* name;  // the value's control name
        QString caption;
        double x, y;  // the caption
        double valueX, valueWidth;
        std::function<QString(const SalesPrintContext&)> value;
        bool site = false;
        bool stretch = false;  // the value wraps and grows the band
    };
    // The title band: its height with and without the work-site block, the
    // fields, the rules that always print and those of the work-site block
    // (their tops).
    void buildTitle(double height, double heightWithoutSite, std::vector<TitleField> fields,
                    const std::vector<double>& rules, const std::vector<double>& siteRules);

    // Title values: a column of the client's record or of the document's
    // header, as text.
    using TitleValue = std::function<QString(const SalesPrintContext&)>;
    static TitleValue clientColumn(const char* column);
    static TitleValue headerColumn(const char* column);
    // The work site's address, its complement after `complementCaption`
    // when there is one.
    static TitleValue siteAddress(const QString& complementCaption);

    // The title of models 2, 4 and 5: the client with address, contact and
    // e-mail, then the work site with its person in charge.
    void buildClientAndSiteTitle();

    // The name of the client on the title: the register's, or the typed one
    // for a client without a document (the placeholders the model knows).
    QString titleClientName() const;
    QString clientAddress() const;  // models 2, 4, 5

    // Model 4: the room-sum pass of "S/Inform." (the room's items walked
    // without printing).
    void Button1Click();
    // The room's quantities by kind from its items as sold, when the rows
    // are the printed lines (which fold a service into its stone's line and
    // list a set under its first item).
    BudgetRoomSums soldRoomSums(const QString& room) const;

    BudgetModel model_;
    BudgetBoxes boxes_;
    BudgetRoomSums sums_;
    bool readsLines_ = false;  // X_MOVITEMP2 instead of X_MOVITEMP
    bool zebra_ = false;       // model 4: the next row is tinted
    bool semInform_ = false;   // model 4's "S/Inform."

    // Page header
    Label *lbDigitador = nullptr, *lbTipo = nullptr, *lbNumero = nullptr, *lbValidade = nullptr, *lbData = nullptr;
    // Title
    std::vector<std::pair<Label*, Label*>> siteFields_;  // caption, value
    std::vector<std::pair<TitleField, Label*>> titleValues_;
    std::vector<kit::report::Shape*> siteRules_;
    Label* lbMarketing = nullptr;
    Label* lbCliente = nullptr;
    double titleHeight_ = 0, titleHeightWithoutSite_ = 0;
    double titleBase_ = 0;  // the title's height at the start of the pass
    // The client's address that wraps, and what stands under it at its
    // designed top: the rows move down by the lines the address adds.
    Label* stretched_ = nullptr;
    std::vector<std::pair<kit::report::Control*, double>> underStretched_;
    // Room heading
    Label* lbAmbiente = nullptr;
    kit::report::Memo* mmTexto = nullptr;  // model 4's room text
    Label *hdQtde = nullptr, *hdDescricao = nullptr, *hdModelo = nullptr, *hdComp = nullptr, *hdLarg = nullptr,
          *hdM2 = nullptr, *hdUnd = nullptr, *hdVlUnit = nullptr, *hdVlTotal = nullptr;
    // Item row
    kit::report::Memo* lbDescricao = nullptr;
    kit::report::Image* imgModelo = nullptr;
    Label *lbQtde = nullptr, *lbM2 = nullptr, *lbComp = nullptr, *lbX = nullptr, *lbLarg = nullptr, *lbUnd = nullptr,
          *lbVlUnit = nullptr, *lbVlTotal = nullptr;
    kit::report::Shape* zebraShade = nullptr;
    // The sets' block (budget by sets)
    kit::report::Memo* mmConjunto = nullptr;
    // Room footer
    Label *lbQtdeMat = nullptr, *lbQtdePrv = nullptr, *lbQtdeSer = nullptr, *lbQtdeMob = nullptr,
          *lbSubTotalCap = nullptr, *lbSubTotal = nullptr;
    kit::report::Shape* frSubTotal = nullptr;
    // Closing block
    kit::report::RichText* QRRichText1 = nullptr;
    std::vector<kit::report::Control*> notesFrame_;
    Label *capSubTotal = nullptr, *vlSubTotal = nullptr, *capDesconto = nullptr, *vlDesconto = nullptr,
          *capIpi = nullptr, *vlIpi = nullptr, *capColocacao = nullptr, *vlColocacao = nullptr, *capTotal = nullptr,
          *vlTotal = nullptr, *capPrevEntrega = nullptr, *lbPrevEntrega = nullptr, *lbFrase = nullptr,
          *lbVendedor = nullptr, *capVendedor = nullptr, *capVendEmail = nullptr, *lbVendEmail = nullptr,
          *capVendFone = nullptr, *lbVendFone = nullptr, *lbClienteAss = nullptr, *lbClienteDoc = nullptr;
    kit::report::Memo *lbCondPgto = nullptr, *lbObs = nullptr;
    kit::report::Shape *shTotal = nullptr, *frCondPgto = nullptr, *frObs = nullptr, *lnVendedor = nullptr,
                       *lnCliente = nullptr;
    std::vector<kit::report::Shape*> deliveryRules_;
    // Footer and margin
    Label* lbVertical = nullptr;

private:
    void buildHeader();
    void buildRoomAndItems();
    void buildRoomFooter();
    void buildClosingBlock();
    void buildFooterAndMargin();
    void compactSummary();
    void readWorkRows();
    void showProductPicture();
    bool is(BudgetModel m) const { return model_ == m; }
    bool fromModel5() const { return is(BudgetModel::Model5) || is(BudgetModel::Model6) || is(BudgetModel::Sets); }

    QVector<QVariantMap> roomTexts_;       // model 4: X_HIST_AMBIENTE
    QVector<QVariantMap> soldItems_;       // X_MOVITEMP, where the rows are the printed lines
    QHash<QString, QByteArray> pictures_;  // the products' pictures by code
};

}  // namespace printing::layouts
