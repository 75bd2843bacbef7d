/*
 * Lays out the band that names the client, the job site and the architect, and fills it just
 * before it prints. The layout's member picks a group, the group picks a design function, and that
 * function returns control specs plus a list tying roles to label names. ClientBlock builds the
 * controls once, resolves those names into label pointers and from then on writes by role,
 * skipping a role the design lacks. The print handler reads its values from the frame's sales
 * context and clips the band last, so changes to the band's height or to which labels are enabled
 * belong before it.
 */
#include "printing/layouts/customer/ClientBand.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/layouts/customer/Design.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"

#include <algorithm>
#include <vector>

namespace printing::layouts::customer {

using namespace kit::report;
using M = Member;
using R = ClientBlock::Role;

namespace {

// Links a role to a control name, because one name means different things in different designs:
// QRLabel30 holds the architect's name in the orders but is the "CEP:" caption in budgetClient.
// The name is a bare pointer, so it must be a string literal or live as long as the design.
struct ClientRoleName {
    R role;
    const char* name;
};

// A design and the labels its values go to.
struct ClientDesign {
    // Set by hand and not derived from the rows: a row added or moved down needs this raised too,
    // or it falls outside the band.
    double height = 0;
    std::vector<Spec> specs;
    std::vector<ClientRoleName> roles;

    // Adds fixed text only to the specs, with no role, so the print handler does not rewrite it.
    // The given flags join bold italic instead of replacing it.
    void cap(double x, double y, const char* text, const char* name = "", double w = 90, unsigned flags = 0)
    {
        specs.push_back({Spec::Text, name, x, y, w, 13, text, 8, kBold | kItalic | flags});
    }
    // Pushes the spec and its role together under one name; the constructor finds the label by
    // that name, so it must be unique within the design. Unlike in cap, the flags given here
    // replace the default: a caller that wants kFixed as well as another flag must pass both.
    void val(R role, const char* name, double x, double y, double w, unsigned flags = kFixed)
    {
        specs.push_back({Spec::Text, name, x, y, w, 13, nullptr, 8, flags});
        roles.push_back({role, name});
    }
    void rule(double y, double w, const char* name = "") { specs.push_back({Spec::HLine, name, 0, y, w, 1}); }
};

// vsn order and lum; brenol and qrt orders differ in the job-site address
// caption, the architect's phone (on the architect row) and the heights.
ClientDesign customerOrderClient(M m)
{
    // Chooses between two sets of measures: true for the vsn order and lum, false for the brenol
    // and qrt orders.
    const bool vsn = m == M::VsnOrder || m == M::Lum;
    const double w = 718;
    // brenol's taller band spreads the rows.
    const double p = vsn ? 16 : 18;
    ClientDesign d;
    // Two units below the closing rule, which is drawn at 157 or 177. The client rows start at 3
    // and step by p, so the fifth begins at 67 or 75 and its 13 units end above the job-site rule
    // at 85 or 95.
    d.height = vsn ? 159 : 179;
    d.cap(0, 3, "Cliente.....:");
    d.val(R::Nome, "QRLabel18", 60, 3, 509);
    // The qrt order prints no marketing line over the client's name.
    if (m != M::QrtOrder)
        d.val(R::Marketing, "QRLabel104", 440, 3, 248);
    // Right-aligned up to 718, so a short profile leaves free space on its left. The marketing
    // label, from 440 to 688, overlaps this box, and marketingShortOfProfile settles the clash
    // once the text is known.
    d.val(R::Perfil, "QRLabel97", 578, 3, 140, kRight | kBold);
    d.cap(0, 3 + p, "Endereço.:");
    d.val(R::Endereco, "cliEndereco", 60, 3 + p, 658);
    d.cap(0, 3 + 2 * p, "Bairro......:");
    d.val(R::Bairro, "cliBairro", 60, 3 + 2 * p, 200);
    d.cap(268, 3 + 2 * p, "Cidade:");
    d.val(R::Cidade, "cliCidade", 312, 3 + 2 * p, 185);
    d.cap(498, 3 + 2 * p, "CEP:");
    d.val(R::Cep, "cliCep", 528, 3 + 2 * p, 84);
    d.cap(612, 3 + 2 * p, "UF:");
    d.val(R::Uf, "cliUf", 634, 3 + 2 * p, 40);
    d.cap(0, 3 + 3 * p, "CPF/CNPJ:");
    d.val(R::Cpf, "cliCpf", 60, 3 + 3 * p, 200);
    d.cap(268, 3 + 3 * p, "RG/Inscrição:");
    d.val(R::Rg, "cliRg", 344, 3 + 3 * p, 200);
    d.cap(0, 3 + 4 * p, "Telefone..:");
    d.val(R::Telefone, "cliTelefone", 60, 3 + 4 * p, 200);
    d.cap(268, 3 + 4 * p, "Celular:");
    d.val(R::Celular, "cliCelular", 312, 3 + 4 * p, 185);
    d.cap(498, 3 + 4 * p, "Email:");
    d.val(R::Email, "cliEmail", 534, 3 + 4 * p, 184);
    const double j = vsn ? 85 : 95;  // the job-site rows
    d.rule(j, w);
    d.cap(0, j + 4, "Nome da Obra...:", "QRLabel76");
    d.val(R::Obra, "QRLabel78", 90, j + 4, 250);
    // The shorter vsn caption lets the address start at 374 instead of 436. The widths, 344 and
    // 282, make both end at the band's right edge, 718.
    d.cap(345, j + 4, vsn ? "End.:" : "Endereço..........:", "QRLabel77");
    d.val(R::ObraEnd, "QRLabel79", vsn ? 374 : 436, j + 4, vsn ? 344 : 282);
    // Second job-site row: 85 + 4 + 16 = 105 for vsn and lum, 95 + 4 + 20 = 119 for the others.
    // Its 13 units must end above the architect's rule at 123 or 143.
    const double j2 = j + 4 + (vsn ? 16 : 20);
    d.cap(0, j2, "Bairro...............:", "QRLabel80");
    // The qrt order's installation caption holds this name there.
    d.val(R::ObraBairro, m == M::QrtOrder ? "cliObraBairro" : "QRLabel102", 90, j2, 170);
    d.cap(268, j2, "Cidade:", "QRLabel81");
    d.val(R::ObraCidade, "QRLabel82", 312, j2, 150);
    d.cap(466, j2, "CEP:", "QRLabel88");
    d.val(R::ObraCep, "QRLabel89", 494, j2, 70);
    d.cap(566, j2, "UF:", "QRLabel91");
    d.val(R::ObraUf, "QRLabel90", 588, j2, 22);
    const double a = vsn ? 123 : 143;  // the architect row
    // The architect's e-mail takes the right end of the architect row in this group, so the
    // architect's telephone sits at the end of the job-site row instead. It still belongs to the
    // architect and is hidden along with the mobile.
    if (vsn) {
        d.cap(612, j2, "Fone:", "QRLabel4", 30);
        d.val(R::ArqTelefone, "QRLabel6", 644, j2, 74);
    }
    d.rule(a, w, "QRShape3");
    d.cap(0, a + 6, "Arquiteto:", "QRLabel29", 55);
    d.val(R::ArqNome, "QRLabel30", 55, a + 6, 255);
    d.cap(320, a + 6, "Celular:", "QRLabel3", 42);
    d.val(R::ArqCelular, "QRLabel5", 366, a + 6, 130);
    if (vsn) {
        d.cap(500, a + 6, "E-mail:", "QRLabel105", 40);
        d.val(R::ArqEmail, "QRLabel106", 542, a + 6, 178);
        d.rule(157, w, "QRShape4");
    } else {
        d.cap(500, a + 6, "Telefone:", "QRLabel4", 50);
        d.val(R::ArqTelefone, "QRLabel6", 552, a + 6, 166);
        d.rule(177, w);
    }
    return d;
}

// The dot-matrix order: Letter, a monospaced face, its own captions.
ClientDesign imOrderClient()
{
    ClientDesign d;
    d.height = 179;
    // Values that start here and run the full row are 590 wide, which ends them at the band's
    // width of 740. The captions in the first column stay at most 145 wide to keep clear of them.
    const double v = 150;  // where the values start
    d.cap(0, 3, "Nome do Cliente:", "", 140);
    d.val(R::Nome, "QRLabel18", v, 3, 590);
    d.cap(0, 19, "Endereço..........:", "", 140);
    d.val(R::Endereco, "cliEndereco", v, 19, 590);
    d.cap(0, 35, "Bairro...............:", "", 145);
    d.val(R::Bairro, "cliBairro", v, 35, 160);
    d.cap(315, 35, "Cidade:", "", 50);
    d.val(R::Cidade, "cliCidade", 365, 35, 165);
    d.cap(535, 35, "CEP:", "", 30);
    d.val(R::Cep, "cliCep", 568, 35, 82);
    d.cap(655, 35, "UF:", "", 25);
    d.val(R::Uf, "cliUf", 680, 35, 40);
    d.cap(0, 51, "CPF/CNPJ.........:", "", 140);
    d.val(R::Cpf, "cliCpf", v, 51, 160);
    d.cap(315, 51, "RG/Inscrição:", "", 90);
    d.val(R::Rg, "cliRg", 405, 51, 200);
    d.cap(0, 67, "Telefone............:", "", 145);
    d.val(R::Telefone, "cliTelefone", v, 67, 160);
    d.cap(315, 67, "Celular:", "", 55);
    d.val(R::Celular, "cliCelular", 370, 67, 160);
    d.cap(535, 67, "Fax:", "", 30);
    d.val(R::Fax, "cliFax", 568, 67, 172);
    d.rule(85, 740);
    d.cap(0, 89, "Nome da Obra...:", "QRLabel76", 140);
    d.val(R::Obra, "QRLabel78", v, 89, 590);
    d.cap(0, 105, "Endereço..........:", "QRLabel77", 140);
    d.val(R::ObraEnd, "QRLabel79", v, 105, 590);
    d.cap(0, 121, "Bairro...............:", "QRLabel80", 145);
    d.val(R::ObraBairro, "QRLabel102", v, 121, 160);
    d.cap(315, 121, "Cidade:", "QRLabel81", 50);
    d.val(R::ObraCidade, "QRLabel82", 365, 121, 165);
    d.cap(535, 121, "CEP:", "QRLabel88", 30);
    d.val(R::ObraCep, "QRLabel89", 568, 121, 82);
    d.cap(655, 121, "UF:", "QRLabel91", 25);
    d.val(R::ObraUf, "QRLabel90", 680, 121, 40);
    d.rule(141, 740, "QRShape3");
    d.cap(0, 147, "Arquiteto:", "QRLabel29", 70);
    d.val(R::ArqNome, "QRLabel30", 72, 147, 240);
    d.cap(315, 147, "Celular:", "QRLabel3", 55);
    d.val(R::ArqCelular, "QRLabel5", 370, 147, 150);
    d.cap(525, 147, "Telefone:", "QRLabel4", 62);
    d.val(R::ArqTelefone, "QRLabel6", 590, 147, 150);
    d.rule(175, 740);
    return d;
}

// The dot-matrix budget and the ma, brenol and vsn budgets: the client's
// address in one line, the job site with its contact, e-mail and phones, the
// client's mobile and fax on the last job-site row.
ClientDesign budgetClient(M m)
{
    // One set of rows serves two page widths. Positions below are worked out from w, v, c2 and jv,
    // so a change to one of these moves whole columns; check both variants after it.
    const bool im = m == M::ImBudget;
    const double w = im ? 740 : 718;
    const double v = im ? 150 : 70;
    ClientDesign d;
    // The closing rule is drawn two units above this height, at 179 or 197. The last job-site row
    // starts at y + 64, which is 148 or 164, and so ends above it.
    d.height = im ? 181 : 199;
    d.cap(0, 3, im ? "Nome do Cliente:" : "Cliente......:", "", v - 2);
    d.val(R::Nome, "QRLabel18", v, 3, im ? 590 : 366, 0);
    if (!im)
        d.val(R::Marketing, "QRLabel104", 440, 3, 278);
    d.cap(0, 19, im ? "Endereço..........:" : "Endereço..:", "", v - 2);
    d.val(R::Endereco, "cliEndereco", v, 19, w - v);
    d.cap(0, 35, im ? "CPF/CNPJ.........:" : "CPF/CNPJ.:", "", v - 2);
    d.val(R::Cpf, "cliCpf", v, 35, 180);
    d.cap(im ? 340 : 260, 35, "RG/Inscrição:", "", 90);
    d.val(R::Rg, "cliRg", im ? 430 : 335, 35, 200);
    d.cap(0, 51, "Telefone:", "", v - 2);
    d.val(R::Telefone, "cliTelefone", v, 51, 180);
    d.cap(im ? 340 : 260, 51, "E-mail:", "", 60);
    d.val(R::Email, "cliEmail", im ? 400 : 300, 51, 300);
    d.cap(0, 67, im ? "Contato.............:" : "Contato....:", "", v - 2);
    d.val(R::Contato, "cliContato", v, 67, 300);
    // The job-site rows, left out (and cut off) when the band is short.
    const double y = im ? 84 : 100;
    const double c2 = im ? 380 : 400;  // second column
    const double jv = im ? 150 : 96;   // the job site's values
    d.rule(y - 3, w, "QRShape15");
    d.cap(0, y, "Nome da Obra...:", "QRLabel9", jv - 2);
    // The width stops the value five units before the second column: 380 - 150 - 5 = 225 ends at
    // 375 in the dot-matrix budget, 400 - 96 - 5 = 299 ends at 395 in the others.
    d.val(R::Obra, "QRLabel11", jv, y, c2 - jv - 5);
    // The dot-matrix face is wider than these captions' boxes: they print
    // whole, smaller, short of the values beside them.
    d.cap(c2, y, "Resp. Obra........:", "QRLabel13", 95, kShrink);
    d.val(R::ObraContato, "QRLabel14", c2 + 95, y, w - c2 - 95);
    d.cap(0, y + 16, "Endereço..........:", "QRLabel16", jv - 2);
    d.val(R::ObraEnd, "QRLabel19", jv, y + 16, c2 - jv - 5);
    d.cap(c2, y + 16, im ? "COMP" : "Comp.", im ? "QRLabel67" : "cliObraCompCap", 35);
    d.val(R::ObraComp, "QRLabel68", c2 + 40, y + 16, w - c2 - 40);
    // On this row "Cidade:" starts at c2 - 80, left of the second column. The district gets 380 -
    // 80 - 150 - 5 = 145 units in the dot-matrix budget; in the others 219 would fit, but the
    // limit of 200 applies.
    d.cap(0, y + 32, "Bairro...............:", "QRLabel17", jv - 2);
    // The district stops short of "Cidade:".
    d.val(R::ObraBairro, "QRLabel20", jv, y + 32, std::min(200.0, c2 - 80 - jv - 5));
    d.cap(c2 - 80, y + 32, "Cidade:", "QRLabel25", 40);
    // Clear of "Cidade:" also in the dot-matrix budget's wider face.
    d.val(R::ObraCidade, "QRLabel27", c2 - 32, y + 32, 176);
    d.cap(c2 + 150, y + 32, "CEP:", "QRLabel30", 28);
    // In the 718-wide budgets this value ends at 400 + 178 + 80 = 658, exactly where "UF:" starts,
    // so it cannot grow without moving that caption.
    d.val(R::ObraCep, "QRLabel65", c2 + 178, y + 32, 80);
    d.cap(w - 60, y + 32, "UF:", "QRLabel99", 20);
    d.val(R::ObraUf, "QRLabel98", w - 38, y + 32, 38);
    d.cap(0, y + 48, "e-mail:", "QRLabel101", jv - 2);
    d.val(R::ObraEmail, "QRLabel100", jv, y + 48, 400);
    d.cap(0, y + 64, "Telefone............:", "QRLabel22", jv - 2);
    // The site's telephone (30) stops short of "Celular:", smaller when long.
    d.val(R::ObraTelefone, "QRLabel23", jv, y + 64, c2 - 80 - jv - 5, kFixed | kShrink);
    d.cap(c2 - 80, y + 64, "Celular:", "QRLabel24", 45, kShrink);
    d.val(R::Celular, "QRLabel28", c2 - 33, y + 64, 160);
    d.cap(c2 + 150, y + 64, "Fax:", "QRLabel29", 28);
    d.val(R::Fax, "QRLabel66", c2 + 178, y + 64, 160);
    d.rule(d.height - 2, w);
    return d;
}

// The qrt budget: "Sr(a)" over the name, no address, the job site in three
// lines and the architect in one.
ClientDesign qrtBudgetClient()
{
    ClientDesign d;
    d.height = 128;
    d.cap(0, 3, "Sr(a)", "", 40);
    d.val(R::Nome, "QRLabel18", 0, 17, 450, 0);
    // val writes 8 point and has no size parameter, so the spec it has just pushed is changed in
    // place. These two lines must directly follow the val for the name, or they would restyle
    // another control.
    d.specs.back().pt = 10;
    d.specs.back().flags = kBold;
    // switched off in the design: the qrt budget prints no client address
    d.val(R::Endereco, "cliEndereco", 460, 17, 258, kFixed | kDisabled);
    d.cap(0, 35, "Telefone:", "", 50);
    d.val(R::Telefone, "cliTelefone", 52, 35, 200);
    d.cap(270, 35, "E-mail:", "", 40);
    d.val(R::Email, "cliEmail", 312, 35, 300);
    d.rule(53, 718);
    d.cap(0, 58, "Obra:", "", 35);
    d.val(R::Obra, "cliObraNome", 37, 58, 330);
    d.cap(380, 58, "Responsavel:", "", 70);
    d.val(R::ObraContato, "cliObraResp", 452, 58, 266);
    d.cap(0, 74, "Endereço:", "", 50);
    d.val(R::ObraEnd, "cliObraEnd", 56, 74, 662);
    d.cap(0, 90, "Cidade:", "", 40);
    d.val(R::ObraCidade, "cliObraCidade", 42, 90, 200);
    d.cap(260, 90, "CEP:", "", 28);
    d.val(R::ObraCep, "cliObraCep", 290, 90, 90);
    d.cap(400, 90, "Telefones", "", 55);
    d.val(R::ObraTelefone, "cliObraTelefone", 458, 90, 260);
    // One label takes the architect's name and mobile as a single composed text, so this design
    // has none of the separate architect roles.
    d.val(R::ArqLinha, "cliArqLinha", 0, 108, 718, kBold | kFixed);
    return d;
}

// The two budget groups share one function, as do the two order groups, and those functions look
// at the member again for their differences. A value outside the enum gives an empty design of
// height 0.
ClientDesign clientDesign(M m)
{
    switch (clientGroup(m)) {
    case ClientGroup::ImBudget:
    case ClientGroup::Budgets: return budgetClient(m);
    case ClientGroup::QrtBudget: return qrtBudgetClient();
    case ClientGroup::ImOrder: return imOrderClient();
    case ClientGroup::BrenolOrder:
    case ClientGroup::VsnOrder: return customerOrderClient(m);
    }
    return {};
}

QString clientField(const SalesPrintContext& c, const char* f)
{
    return SalesPrintContext::text(c.cliente, QString::fromLatin1(f));
}

// Asks the stored value and not its text, so that null can be told from empty; clientAddressLine
// drops a piece only for null.
bool clientFieldNull(const SalesPrintContext& c, const char* f)
{
    return c.cliente.value(QString::fromLatin1(f)).isNull();
}

QString jobField(const SalesPrintContext& c, const char* f)
{
    return SalesPrintContext::text(c.header, QString::fromLatin1(f));
}

}  // namespace

// A member not named here falls into Budgets, as ma and the brenol and vsn budgets do. A new
// member therefore takes that design, address line and name rule until it gets its own case.
ClientGroup clientGroup(Member m)
{
    switch (m) {
    case M::ImBudget: return ClientGroup::ImBudget;
    case M::QrtBudget: return ClientGroup::QrtBudget;
    case M::ImOrder: return ClientGroup::ImOrder;
    case M::BrenolOrder:
    case M::QrtOrder: return ClientGroup::BrenolOrder;
    case M::VsnOrder:
    case M::Lum: return ClientGroup::VsnOrder;
    default: return ClientGroup::Budgets;
    }
}

// Compares the registered CPF text exactly with the placeholders, and which of them count depends
// on the group. With kCpfAvulso1, for instance, the vsn budget prints the typed Edit2 while the
// brenol budget prints CLI_NOME. The dot-matrix order recognises none and prints the registered
// name.
QString clientNameFor(Member m, const SalesPrintContext& c)
{
    const QString cpf = clientField(c, "CLI_CPF");
    bool typed = false;
    switch (clientGroup(m)) {
    case ClientGroup::ImOrder: break;
    case ClientGroup::BrenolOrder: typed = cpf == kCpfAvulso || cpf == kCnpjAvulso; break;
    case ClientGroup::VsnOrder: typed = cpf == kCpfAvulso || cpf == kCpfAvulso1 || cpf == kCnpjAvulso; break;
    default: typed = cpf == kCpfAvulso || (m == M::VsnBudget && cpf == kCpfAvulso1); break;
    }
    return typed ? c.Edit2 : clientField(c, "CLI_NOME");
}

// Starts from street and number, then adds what the group's design has no separate label for. With
// number 10, complement "Sala 2" and district "Centro", a vsn budget gives "Rua A, 10, Compl. Sala
// 2, Centro - " followed by city, state and CEP, while a vsn order stops at "Rua A, 10, Compl.:
// Sala 2".
QString clientAddressLine(ClientGroup g, const SalesPrintContext& c)
{
    QString s = clientField(c, "CLI_ENDERECO");
    // The number and the complement are left out when null (an empty
    // complement still adds its piece).
    if (!clientFieldNull(c, "CLI_NUM"))
        s += QStringLiteral(", ") + clientField(c, "CLI_NUM");
    switch (g) {
    case ClientGroup::Budgets:
    case ClientGroup::QrtBudget:
        if (!clientFieldNull(c, "CLI_COMPLEMENTO"))
            s += QStringLiteral(", Compl. ") + clientField(c, "CLI_COMPLEMENTO");
        s += QStringLiteral(", ") + clientField(c, "CLI_BAIRRO") + QStringLiteral(" - ") +
             clientField(c, "CLI_CIDADE") + u'-' + clientField(c, "CLI_UF") + QStringLiteral(" - CEP: ") +
             clientField(c, "CLI_CEP");
        break;
    // Same tail as the other budgets, but without the complement and the CEP.
    case ClientGroup::ImBudget:
        s += QStringLiteral(", ") + clientField(c, "CLI_BAIRRO") + QStringLiteral(" - ") +
             clientField(c, "CLI_CIDADE") + u'-' + clientField(c, "CLI_UF");
        break;
    case ClientGroup::BrenolOrder:
    case ClientGroup::VsnOrder:
        if (!clientFieldNull(c, "CLI_COMPLEMENTO"))
            s += QStringLiteral(", Compl.: ") + clientField(c, "CLI_COMPLEMENTO");
        break;
    // Street and number alone; district, city, CEP and state have their own labels in this design.
    case ClientGroup::ImOrder: break;
    }
    return s;
}

// The block keeps plain pointers to the band's labels and the handler captures this, so the block
// must stay alive and in place for as long as the band can print.
ClientBlock::ClientBlock(CustomerFrame& frame) : f_(frame), group_(clientGroup(frame.member()))
{
    ClientDesign d = clientDesign(f_.member());
    Band* b = f_.addBand(BandKind::Title, d.height, QStringLiteral("QRBand3"));
    f_.QRBand3 = b;
    buildDesign(*b, d.specs, f_.face());
    // Must come after buildDesign, which creates the controls looked up here. The cast is
    // unchecked, so a name listed as a role has to belong to a text label. Roles the design does
    // not list keep the null they were initialised with.
    for (const ClientRoleName& r : d.roles)
        roles_[r.role] = static_cast<Label*>(b->control(QString::fromLatin1(r.name)));
    b->beforePrint = [this](Band& band, bool&) { beforePrint(band); };
}

// The null test lets beforePrint offer the same values to all the groups: Fax, for example, is
// dropped in the vsn order, whose design has no label for it.
void ClientBlock::set(Role r, const QString& text)
{
    if (Label* l = roles_[r])
        l->caption = text;
}

// The marketing line and the profile share the row beside the client's
// name: with a profile printed, a long modality is cut short of it.
void ClientBlock::marketingShortOfProfile()
{
    Label* mkt = roles_[R::Marketing];
    const Label* perfil = roles_[R::Perfil];
    if (!mkt || !perfil || !mkt->enabled || !perfil->enabled || perfil->caption.isEmpty())
        return;
    // The profile is right-aligned, so its text begins at the box's right edge less the measured
    // width, not at the box's left. With a text 100 wide in the design's measures it begins at
    // 618, and the marketing line is cut from 688 to 614.
    const double profileLeft = perfil->rect.right() - printMetrics().width(perfil->font, perfil->caption);
    // The lower bound keeps a very long profile from pushing the right edge past the label's own
    // left, which would give a negative width.
    const double end = std::max(mkt->rect.left(), profileLeft - 4);
    if (mkt->rect.right() > end)
        mkt->rect.setRight(end);
}

// The architect's phones print only for a chosen architect; a row the set-up
// took away (no architect row, no job site) stays away.
void ClientBlock::hideWithoutArchitect(bool chosen)
{
    // Switches off and does not switch back on, which is what preserves the set-up's choice. Both
    // labels are used without a null test, so call this only for groups whose design holds both
    // phones, as the three order groups do.
    if (!chosen)
        roles_[R::ArqCelular]->enabled = roles_[R::ArqTelefone]->enabled = false;
}

// Runs as the band is about to print and fills the labels from the current context. The marketing
// text is not written here; the block only trims that label's width.
void ClientBlock::beforePrint(Band& band)
{
    const SalesPrintContext& c = f_.context();
    // 1, 2.
    set(R::Nome, clientNameFor(f_.member(), c));
    set(R::Endereco, clientAddressLine(group_, c));
    // 3. The job site's complement is tested for an empty text.
    const QString end = jobField(c, "ENDERECO");
    const QString comp = jobField(c, "COMPLEMENTO");
    // Budgets have a separate label for the complement, so the address goes out alone. The qrt
    // budget has no label for complement or district and joins both to the address, keeping the
    // dashes even when one is empty. The orders append the complement only when there is one.
    switch (group_) {
    case ClientGroup::ImBudget:
    case ClientGroup::Budgets:
        set(R::ObraEnd, end);
        set(R::ObraComp, comp);
        break;
    case ClientGroup::QrtBudget:
        set(R::ObraEnd, end + QStringLiteral(" - ") + comp + QStringLiteral(" - ") + jobField(c, "BAIRRO"));
        break;
    default: set(R::ObraEnd, comp.isEmpty() ? end : end + QStringLiteral(", Compl.: ") + comp); break;
    }
    // 4. The architect.
    const bool escolhido = !c.DBLookupComboBox2.isEmpty();
    const auto arq = [&c](const char* f) { return SalesPrintContext::text(c.arquiteto, QString::fromLatin1(f)); };
    // The dot-matrix, brenol and qrt orders print the chosen text itself as the name, while the
    // vsn group takes the name from the architect's record and blanks its texts when none is
    // chosen. The remaining budgets have no architect labels, hence the empty default.
    switch (group_) {
    case ClientGroup::ImOrder:
    case ClientGroup::BrenolOrder:
        set(R::ArqNome, c.DBLookupComboBox2);
        set(R::ArqCelular, arq("CELULAR"));
        set(R::ArqTelefone, arq("TELEFONE"));
        hideWithoutArchitect(escolhido);
        break;
    case ClientGroup::VsnOrder:
        set(R::ArqNome, escolhido ? arq("DESCRICAO") : QString());
        set(R::ArqCelular, escolhido ? arq("CELULAR") : QString());
        set(R::ArqTelefone, escolhido ? arq("TELEFONE") : QString());
        set(R::ArqEmail, escolhido ? arq("EMAIL") : QString());
        hideWithoutArchitect(escolhido);
        break;
    case ClientGroup::QrtBudget:
        // "Telefone" before the architect's mobile, as the firm prints it.
        if (escolhido)
            set(R::ArqLinha,
                QStringLiteral("Arquiteto: ") + arq("DESCRICAO") + QStringLiteral("  Telefone: ") + arq("CELULAR"));
        // Follows the choice in both directions, unlike hideWithoutArchitect, and so replaces
        // whatever state the label had. There is no null test: the qrt budget's design must keep
        // this role.
        roles_[R::ArqLinha]->enabled = escolhido;
        break;
    default: break;
    }
    // 5. The profile.
    set(R::Perfil, c.Edit36.isEmpty() ? QString() : QStringLiteral("Perfil: ") + c.Edit36);
    // Has to follow the profile's caption, whose width it measures; an empty profile leaves the
    // marketing line at its current width.
    marketingShortOfProfile();
    // 6. The other values, each where the group's design has a place for it.
    set(R::Bairro, clientField(c, "CLI_BAIRRO"));
    set(R::Cidade, clientField(c, "CLI_CIDADE"));
    set(R::Cep, clientField(c, "CLI_CEP"));
    set(R::Uf, clientField(c, "CLI_UF"));
    set(R::Cpf, clientField(c, "CLI_CPF"));
    set(R::Rg, clientField(c, "CLI_RG"));
    set(R::Telefone, clientField(c, "CLI_TELEFONE"));
    set(R::Celular, clientField(c, "CLI_CELULAR"));
    set(R::Fax, clientField(c, "CLI_FAX"));
    set(R::Email, clientField(c, "CLI_EMAIL"));
    set(R::Contato, clientField(c, "CLI_CONTATO"));
    set(R::Obra, jobField(c, "OBRA"));
    set(R::ObraContato, jobField(c, "CONTATO"));
    set(R::ObraEmail, jobField(c, "ENGENHEIRO"));
    set(R::ObraBairro, jobField(c, "BAIRRO"));
    set(R::ObraCidade, jobField(c, "CIDADE"));
    set(R::ObraCep, jobField(c, "CEP"));
    set(R::ObraUf, jobField(c, "UF"));
    set(R::ObraTelefone, jobField(c, "TELEFONE"));
    // The set-up may have shortened the band (no job site, no architect).
    CustomerFrame::clipToHeight(band);
}

}  // namespace printing::layouts::customer
