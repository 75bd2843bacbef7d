// The CEP and CNPJ look-ups against a service on 127.0.0.1: what is asked,
// how the reply fills the record, and what the user is told when it fails.
#include "shell/routines/WebLookups.h"

#include "kit/core/Settings.h"
#include "support/FakeWebService.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <optional>
#include <stdexcept>

namespace shell {
// googletest finds PrintTo through the namespace of its argument, so it must stay in shell beside
// the record. With it, a failed comparison shows the fields parted by "|" instead of raw bytes.
void PrintTo(const TResultCEP& r, std::ostream* os)
{
    *os << qPrintable(
        QStringList({r.Cep, r.Logradouro, r.Complemento, r.Bairro, r.Localidade, r.UF, r.IBGE}).join(u'|'));
}
void PrintTo(const TResultCNPJ& r, std::ostream* os)
{
    *os << qPrintable(
        QStringList({r.RazaoSocial, r.NomeFantasia, r.Email, r.Telefone1, r.Telefone2, r.Cep, r.Logradouro, r.Numero,
                     r.Complemento, r.Bairro, r.Municipio, r.UF, r.CodigoMunicipio})
            .join(u'|'));
}
}  // namespace shell

namespace {

using shell::LookupOutcome;

// How the service behaves for one case.
enum class Service { Answers, Silent, Down, NotConfigured };

// Serves both look-ups: each must take "erro" as "no such record", which is an outcome of its own
// and not a failure.
const QByteArray kNotFound = QByteArrayLiteral("{\n  \"erro\": true\n}");

// Shared by the CEP and CNPJ cases. A test calls prepare() first, then the look-up, then compares
// the targets the service noted. googletest builds a new fixture for each test, so that list
// starts empty and holds this test's requests alone.
class WebLookupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings& s = kit::settings();
        // Long enough that a slow machine does not turn an answered case into a time-out.
        // prepare() shortens it for the silent service.
        s.setValue(QStringLiteral("web/timeoutMs"), 5000);
    }
    void TearDown() override
    {
        QSettings& s = kit::settings();
        // Removing the group takes the time-out and both addresses with it, so no later test
        // inherits an address of a service that is gone.
        s.remove(QStringLiteral("web"));
    }

    // Points the look-ups at the fake service, or elsewhere, as `how` says.
    void prepare(Service how, int status = 200, const QByteArray& body = {})
    {
        QSettings& s = kit::settings();
        // One base address without its closing "/", one with it.
        QString cep = service.baseUrl() + QStringLiteral("/servico");
        QString cnpj = service.baseUrl() + QStringLiteral("/cnpj/");
        // Status and body matter to Answers alone; the other cases ignore them. Down and
        // NotConfigured lead both addresses away from the fake service, which is why those cases
        // must end with no target noted.
        switch (how) {
        case Service::Answers: service.answer(status, body); break;
        case Service::Silent:
            service.keepSilent();
            // long enough for a loaded machine to send the request before
            // the wait ends; the request is what the case checks
            s.setValue(QStringLiteral("web/timeoutMs"), 1500);
            break;
        case Service::Down: cep = cnpj = FakeWebService::deadUrl(); break;
        case Service::NotConfigured: cep = cnpj = QString(); break;
        }
        s.setValue(QStringLiteral("web/cepUrl"), cep);
        s.setValue(QStringLiteral("web/cnpjUrl"), cnpj);
    }

    // On a loaded machine the service may read a request only after the
    // look-up has given up waiting for its answer.
    void letRequestsArrive(int wanted)
    {
        // Runs the event loop in turns of at most 50 ms until enough requests are in or five
        // seconds have passed. It reports nothing when time runs out; the comparison of targets
        // after it then fails.
        QDeadlineTimer deadline(5000);
        while (service.targets().size() < wanted && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    FakeWebService service;
};

// ---- CEP ------------------------------------------------------------------

const QByteArray kSe = QByteArrayLiteral(
    "{\n  \"cep\": \"01001-000\",\n  \"logradouro\": \"Praça da Sé\",\n  \"complemento\": \"lado ímpar\",\n"
    "  \"unidade\": \"\",\n  \"bairro\": \"Sé\",\n  \"localidade\": \"São Paulo\",\n  \"uf\": \"SP\",\n"
    "  \"estado\": \"São Paulo\",\n  \"ibge\": \"3550308\",\n  \"gia\": \"1004\",\n  \"ddd\": \"11\"\n}");

// Filled by position, so the order must follow the fields of TResultCEP. The reply above also
// carries "unidade", "estado", "gia" and "ddd", which have no place in the record.
const shell::TResultCEP kSeRecord = {
    QStringLiteral("01001-000"), QStringLiteral("Praça da Sé"), QStringLiteral("lado ímpar"), QStringLiteral("Sé"),
    QStringLiteral("São Paulo"), QStringLiteral("SP"),          QStringLiteral("3550308")};

struct CepCase {
    // Becomes the end of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    Service service;
    int status;
    QByteArray body;
    // Compared only where no failure is expected, since a look-up that throws returns no outcome.
    LookupOutcome outcome;
    // What the record must hold afterwards, also after a failure.
    shell::TResultCEP record;
    const char* failure;  // nullptr: none; else the reason the CEP button tells
};

// Takes the parameter through WithParamInterface, so that WebLookupsTest itself stays usable for
// plain TEST_F cases.
class ConsultaCEPTest : public WebLookupsTest, public ::testing::WithParamInterface<CepCase> {};

// A failure is not told by the look-up: it reaches the CEP button that asked.
TEST_P(ConsultaCEPTest, FillsTheAddress)
{
    const CepCase& c = GetParam();
    prepare(c.service, c.status, c.body);
    testsupport::ScriptedPromptsGuard prompts;

    shell::TResultCEP r;
    if (c.failure) {
        // Only a std::runtime_error counts as the expected failure; an exception of another type
        // leaves the test body and fails the case.
        try {
            shell::consultaCEP(QStringLiteral("01001-000"), r);
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.failure));
        }
    } else {
        EXPECT_EQ(shell::consultaCEP(QStringLiteral("01001-000"), r), c.outcome);
    }
    // Checked after a failure too, because r is filled in place and the caller can see what was
    // read before the throw.
    EXPECT_EQ(r, c.record);
    if (c.service == Service::Answers || c.service == Service::Silent) {
        // A silent service still reads the request, so it is waited for here as well.
        letRequestsArrive(1);
        // Comparing the whole list also proves that the look-up asked once and did not try again.
        EXPECT_EQ(service.targets(), QStringList{QStringLiteral("/servico/ws/01001000/json")});
    } else
        EXPECT_TRUE(service.targets().isEmpty());
}

// "erro" counts both as a boolean and as the string "true". A null field becomes empty text and
// the number 3550308 becomes "3550308". In missingKey the IBGE code stays empty although the reply
// has it, because it is read after "uf". In serverError the body is a complete address, yet the
// record stays empty: the status decides before the body is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsultaCEPTest,
    ::testing::Values(
        CepCase{"found", Service::Answers, 200, kSe, LookupOutcome::Found, kSeRecord, nullptr},
        CepCase{"notFound", Service::Answers, 200, kNotFound, LookupOutcome::NotFound, {}, nullptr},
        CepCase{"notFoundAsString", Service::Answers, 200, R"({"erro": "true"})", LookupOutcome::NotFound, {}, nullptr},
        CepCase{
            "nullAndNumber",
            Service::Answers,
            200,
            R"({"cep":"01001-000","logradouro":null,"complemento":null,"bairro":"Sé","localidade":"São Paulo","uf":"SP","ibge":3550308})",
            LookupOutcome::Found,
            {QStringLiteral("01001-000"),
             {},
             {},
             QStringLiteral("Sé"),
             QStringLiteral("São Paulo"),
             QStringLiteral("SP"),
             QStringLiteral("3550308")},
            nullptr},
        // What was read before the missing key stays; the form is told.
        CepCase{
            "missingKey",
            Service::Answers,
            200,
            R"({"cep":"01001-000","logradouro":"Praça da Sé","complemento":"","bairro":"Sé","localidade":"São Paulo","ibge":"3550308"})",
            LookupOutcome::Failed,
            {QStringLiteral("01001-000"),
             QStringLiteral("Praça da Sé"),
             {},
             QStringLiteral("Sé"),
             QStringLiteral("São Paulo"),
             {},
             {}},
            "A resposta do serviço de consulta não traz o campo \"uf\"."},
        CepCase{"notJson",
                Service::Answers,
                200,
                "<html>manutenção</html>",
                LookupOutcome::Failed,
                {},
                "Resposta inválida do serviço de consulta."},
        CepCase{"badRequest",
                Service::Answers,
                400,
                "",
                LookupOutcome::Failed,
                {},
                "O serviço de consulta respondeu com o código HTTP 400."},
        CepCase{"serverError",
                Service::Answers,
                500,
                kSe,
                LookupOutcome::Failed,
                {},
                "O serviço de consulta respondeu com o código HTTP 500."},
        CepCase{"timeOut",
                Service::Silent,
                200,
                kSe,
                LookupOutcome::Failed,
                {},
                "Tempo de espera esgotado: o serviço de consulta não respondeu."},
        CepCase{
            "down", Service::Down, 200, {}, LookupOutcome::Failed, {}, "Conexão recusada pelo serviço de consulta."},
        CepCase{"notConfigured",
                Service::NotConfigured,
                200,
                {},
                LookupOutcome::Failed,
                {},
                "Serviço de consulta de CEP não configurado."}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(WebLookupsTest, OnlyTheDigitsOfTheCepAreSent)
{
    // Only the requests matter here, and a not-found reply ends each call without an exception.
    prepare(Service::Answers, 200, kNotFound);
    shell::TResultCEP r;
    // Each text holds the same eight digits among other characters. "01001-000/../json?x=a&y=b"
    // must not bring its path or query into the address, nor "#frag" cut it short.
    for (const char* typed : {"01001000", "01.001-000", "01001-000/../json?x=a&y=b", "01001 000#frag"})
        shell::consultaCEP(QString::fromLatin1(typed), r);
    EXPECT_EQ(service.targets(), QStringList(4, QStringLiteral("/servico/ws/01001000/json")));
}

// ---- CNPJ -----------------------------------------------------------------

QByteArray cnpjReply(const char* tipo, const char* email)
{
    // Both arguments are pasted in as raw JSON, so a string must bring its own quotes and null can
    // be passed bare. "codigo_municipio" is a number on purpose: the record keeps it as text.
    return QByteArray(R"({"cnpj":"11222333000181","razao_social":"MARMORARIA PEDRA BONITA LTDA",)"
                      R"("nome_fantasia":"PEDRA BONITA","email":)") +
           email +
           R"(,"ddd_telefone_1":"1133334444","ddd_telefone_2":"","cep":"01310100",)"
           R"("descricao_tipo_de_logradouro":)" +
           tipo +
           R"(,"logradouro":"PAULISTA","numero":"1000","complemento":"SALA 1","bairro":"BELA VISTA",)"
           R"("municipio":"SÃO PAULO","uf":"SP","codigo_municipio":7107})";
}

shell::TResultCNPJ cnpjRecord(const QString& email, const QString& logradouro)
{
    // The record that belongs to cnpjReply(), filled by position. The caller gives the two parts
    // that vary; the street is expected with its type already in front, as in "AVENIDA PAULISTA".
    return {QStringLiteral("MARMORARIA PEDRA BONITA LTDA"),
            QStringLiteral("PEDRA BONITA"),
            email,
            QStringLiteral("1133334444"),
            {},
            QStringLiteral("01310100"),
            logradouro,
            QStringLiteral("1000"),
            QStringLiteral("SALA 1"),
            QStringLiteral("BELA VISTA"),
            QStringLiteral("SÃO PAULO"),
            QStringLiteral("SP"),
            QStringLiteral("7107")};
}

// Unlike the CEP look-up, this one tells the user of a failure itself and returns Failed, so
// outcome is compared in every row.
struct CnpjCase {
    const char* name;
    Service service;
    int status;
    QByteArray body;
    LookupOutcome outcome;
    shell::TResultCNPJ record;
    // nullptr where nothing may be said. The time-out and the refused connection are told with
    // "Erro: " in front, the missing address without it.
    const char* warning;
};

class ConsultaCNPJTest : public WebLookupsTest, public ::testing::WithParamInterface<CnpjCase> {};

TEST_P(ConsultaCNPJTest, FillsTheCompany)
{
    const CnpjCase& c = GetParam();
    prepare(c.service, c.status, c.body);
    testsupport::ScriptedPromptsGuard prompts;
    // Has to be scripted before the look-up, which gives the warning before it returns.
    if (c.warning)
        prompts->expectWarning(QString::fromUtf8(c.warning));

    shell::TResultCNPJ r;
    EXPECT_EQ(shell::consultaCNPJ(QStringLiteral("11.222.333/0001-81"), r), c.outcome);
    EXPECT_EQ(r, c.record);
    if (c.service == Service::Answers || c.service == Service::Silent) {
        letRequestsArrive(1);
        // The punctuation of 11.222.333/0001-81 is dropped, leaving the 14 digits 11222333000181.
        // The base address already ends in "/", and no second one may appear.
        EXPECT_EQ(service.targets(), QStringList{QStringLiteral("/cnpj/pesquisaCNPJ.php?cnpj=11222333000181")});
    } else
        EXPECT_TRUE(service.targets().isEmpty());
}

// The street is the type, a space and the name. With an empty or null type the space remains, so "
// PAULISTA" is expected with its leading blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsultaCNPJTest,
    ::testing::Values(
        CnpjCase{"found", Service::Answers, 200, cnpjReply(R"("AVENIDA")", R"("contato@pedrabonita.com.br")"),
                 LookupOutcome::Found,
                 cnpjRecord(QStringLiteral("contato@pedrabonita.com.br"), QStringLiteral("AVENIDA PAULISTA")), nullptr},
        CnpjCase{"noStreetType", Service::Answers, 200, cnpjReply(R"("")", "null"), LookupOutcome::Found,
                 cnpjRecord({}, QStringLiteral(" PAULISTA")), nullptr},
        CnpjCase{"nullStreetType", Service::Answers, 200, cnpjReply("null", "null"), LookupOutcome::Found,
                 cnpjRecord({}, QStringLiteral(" PAULISTA")), nullptr},
        CnpjCase{"notFound", Service::Answers, 200, kNotFound, LookupOutcome::NotFound, {}, nullptr},
        CnpjCase{"timeOut",
                 Service::Silent,
                 200,
                 {},
                 LookupOutcome::Failed,
                 {},
                 "Erro: Tempo de espera esgotado: o serviço de consulta não respondeu."},
        CnpjCase{"down",
                 Service::Down,
                 200,
                 {},
                 LookupOutcome::Failed,
                 {},
                 "Erro: Conexão recusada pelo serviço de consulta."},
        CnpjCase{"notConfigured",
                 Service::NotConfigured,
                 200,
                 {},
                 LookupOutcome::Failed,
                 {},
                 "Serviço de consulta de CNPJ não configurado."}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(WebLookupsTest, TheCnpjServiceIsUnsetUntilTheInstallationGetsOne)
{
    // Drops the time-out written by SetUp along with any address, so the look-up starts with no
    // "web" key at all and has to fall back on its defaults.
    kit::settings().remove(QStringLiteral("web"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectWarning(QStringLiteral("Serviço de consulta de CNPJ não configurado."));

    shell::TResultCNPJ r;
    EXPECT_EQ(shell::consultaCNPJ(QStringLiteral("11222333000181"), r), LookupOutcome::Failed);
    // written out, so an administrator finds the key to fill in
    EXPECT_TRUE(kit::settings().contains(QStringLiteral("web/cnpjUrl")));
}

}  // namespace
