// CUIT, teléfonos, próximos códigos, impuestos internos, filas por id y valores repetidos.
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneralNumeros.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/base/ErrorErp.h"
#include "EntornoPrueba.h"
#include <gtest/gtest.h>

namespace {

// Checks shared helper functions against known inputs. The first three suites need no database:
// they cover CUIT check digits, mobile numbers and identifier names. The other two build on
// PruebaConBase. ServiciosBase inserts rows and then asks for next codes, internal tax and a row
// by key, while ValidarDuplicados creates a small table and offers in-memory records to the
// duplicate check. There a repeated name ends in a dialog and a repeated CUIT in a thrown
// ErrorErp, so its tests watch both the exception and the list of dialogs.
TEST(ValidarCuit, DigitoVerificador) {
    struct Caso { const char* cuit; bool valido; };
    // The check digit comes from the weights 5,4,3,2,7,6,5,4,3,2 modulo 11. For 20-12345678 the
    // products add up to 148, 148 mod 11 is 5, and 11 - 5 gives the 6 of the first row. For
    // 20-00000006 the sum is 22, so the remainder is 0.
    const Caso casos[] = {
        {"20-12345678-6", true},
        {"20-12345678-5", false},   // último dígito cambiado
        {"30-71234567-1", true},
        {"30-71234567-0", false},
        {"27-28033514-8", true},
        {"20-00000006-0", true},    // resto 0: el dígito es 0
        {"20-00000001-0", false},   // resto 1: el dígito sería 10, ninguno coincide
        {"20-00000001-1", false},
        {"20-12345678-", false},    // doce caracteres
        {"20-12345678-6  ", true},  // blancos al final
        {"", false},
        {"20123456786", false},     // sin guiones: las posiciones no son las del CUIT
    };
    for (const auto& c : casos) EXPECT_EQ(basFunciones::ValidarCuit(QString::fromLatin1(c.cuit)), c.valido) << c.cuit;
}

// The expected result has three forms: ten digits without the leading 0 and the 15, an empty
// string, or the text "Mal cargado". Callers have to tell the last two apart from a number.
TEST(NormalizarCelular, FormaNacionalDeDiezDigitos) {
    struct Caso { const char* entrada; const char* salida; };
    const Caso casos[] = {
        {"0351 15 4123456", "3514123456"},     // 0, característica de 3, 15 y siete dígitos
        {"(0351) 15-412-3456", "3514123456"},
        {"011 15 12345678", "1112345678"},     // 0, 11, 15 y ocho dígitos
        {"02966 15 123456", "2966123456"},     // característica de 4, 15 y seis dígitos
        {"0351 99 4123456", "Mal cargado"},    // trece dígitos con 0 pero sin 011 ni 15
        {"1351154123456", ""},                 // trece dígitos sin 0 al principio
        {"351 15 4123456", "3514123456"},      // doce dígitos: característica sin 0, 15 y siete
        {"11 15 12345678", "1112345678"},
        {"2966 15 123456", "2966123456"},
        {"035141234567", ""},                  // doce dígitos con 0 al principio
        {"351991234567", ""},                  // doce dígitos sin 15
        {"3514123456", "3514123456"},          // diez dígitos sin 0: quedan como están
        {"0351412345", ""},                    // diez dígitos con 0
        {"03514123456", "3514123456"},         // once dígitos con 0: pierden el 0
        {"13514123456", ""},
        {"12345", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : casos) {
        // The argument has to be a named variable because NormalizarCelular also rewrites it; each
        // case starts from a fresh copy so that no result leaks into the next.
        QString tel = QString::fromLatin1(c.entrada);
        const QString r = basFunciones::NormalizarCelular(tel);
        EXPECT_EQ(r, QString::fromLatin1(c.salida)) << c.entrada;
        EXPECT_EQ(tel, r) << "el argumento también cambia: " << c.entrada;
    }
}

TEST(ValidarIdentificador, RechazaLoQueNoEsUnNombre) {
    EXPECT_NO_THROW(basFunciones::ValidarIdentificador(QStringLiteral("Vendedores")));
    EXPECT_NO_THROW(basFunciones::ValidarIdentificador(QStringLiteral("Sistema.configuser")));
    // Each bad name breaks a different rule: empty, statement separator, blank, quote, leading
    // digit, and more than one dot. One dot is accepted, as the schema-qualified name above shows.
    for (const char* malo : {"", "Vendedores; DROP TABLE Clientes", "a b", "x'--", "1tabla", "a.b.c"})
        EXPECT_THROW(basFunciones::ValidarIdentificador(QString::fromLatin1(malo)), ErrorErp) << malo;
}

class ServiciosBase : public PruebaConBase {
protected:
    // The section defaults to a Null QVariant, so tests that don't group by section can leave it
    // out. The state is fixed to 'A', which the MaxCodigoII cases rely on.
    void vendedor(const QString& nombre, const QVariant& codigo, const QVariant& seccion = QVariant()) {
        basConexiones::EjecutarDirecto(
            QStringLiteral("insert into Vendedores (Nombre, Codigo, estado, seccionid) values (?, ?, 'A', ?)"),
            {nombre, codigo, seccion});
    }
};

TEST_P(ServiciosBase, ProximosCodigos) {
    // Tabla sin códigos: 1, como sus mellizas.
    EXPECT_EQ(basFunciones::MaxCodigo(QStringLiteral("Vendedores")), Importe(1));
    EXPECT_EQ(basFunciones::MaxCodigoI(3, QStringLiteral("seccionid"), QStringLiteral("Vendedores")), Importe(1));
    // Section 3 gets codes 30 and 7 and section 5 gets 12. The highest code is inserted first, so
    // a result based on the last row or on the row count would show up as wrong.
    vendedor(QStringLiteral("ANA"), 30, 3);
    vendedor(QStringLiteral("LUIS"), 7, 3);
    vendedor(QStringLiteral("EVA"), 12, 5);
    EXPECT_EQ(basFunciones::MaxCodigo(QStringLiteral("Vendedores")), Importe(31));
    EXPECT_EQ(basFunciones::MaxCodigoI(3, QStringLiteral("seccionid"), QStringLiteral("Vendedores")), Importe(31));
    // The maximum is taken inside the group: section 5 holds just 12, so 13 is expected although
    // 30 exists elsewhere. Section 9 has no rows and starts at 1.
    EXPECT_EQ(basFunciones::MaxCodigoI(5, QStringLiteral("seccionid"), QStringLiteral("Vendedores")), Importe(13));
    EXPECT_EQ(basFunciones::MaxCodigoI(9, QStringLiteral("seccionid"), QStringLiteral("Vendedores")), Importe(1));
    EXPECT_EQ(basFunciones::MaxCodigoII(3, QStringLiteral("seccionid"), QStringLiteral("A"), QStringLiteral("estado"),
                                        QStringLiteral("Vendedores")),
              Importe(31));
    // Both conditions must hold at once. Section 5 has a seller, but in state 'A', so asking for
    // 'B' finds nothing and the numbering starts at 1.
    EXPECT_EQ(basFunciones::MaxCodigoII(5, QStringLiteral("seccionid"), QStringLiteral("B"), QStringLiteral("estado"),
                                        QStringLiteral("Vendedores")),
              Importe(1));
    // Un valor con comillas viaja como parámetro.
    EXPECT_EQ(basFunciones::MaxCodigoI(QStringLiteral("' or '1'='1"), QStringLiteral("estado"),
                                       QStringLiteral("Vendedores")),
              Importe(1));
}

TEST_P(ServiciosBase, ImpuestoInterno) {
    basConexiones::EjecutarDirecto(
        QStringLiteral("insert into ImpuestoInt (nombre, IMPORTE, Porcentaje) values (?, ?, ?)"),
        {QStringLiteral("TABACO"), 0, 8});
    // This row carries both a fixed amount and a percentage, to show which of them wins.
    basConexiones::EjecutarDirecto(
        QStringLiteral("insert into ImpuestoInt (nombre, IMPORTE, Porcentaje) values (?, ?, ?)"),
        {QStringLiteral("FIJO"), QStringLiteral("12.5"), QStringLiteral("3")});
    basConexiones::EjecutarDirecto(QStringLiteral("insert into ImpuestoInt (nombre, IMPORTE, Porcentaje) values (?, NULL, NULL)"),
                                   {QStringLiteral("NULOS")});
    const Importe mil(1000);
    // The second argument selects the kind of tax: 1 asks for the fixed amount, 2 for the
    // percentage of the base. TABACO has 0 and 8, so kind 2 on 1000 gives 80 and kind 1 gives 0.
    EXPECT_EQ(basFunciones::GetImpuestoInterno(QStringLiteral("TABACO"), 2, mil), Importe(80));
    EXPECT_EQ(basFunciones::GetImpuestoInterno(QStringLiteral("TABACO"), 1, mil), Importe(0));
    EXPECT_EQ(basFunciones::GetImpuestoInterno(QStringLiteral("FIJO"), 1, mil), Importe::DesdeTexto(QStringLiteral("12.5")));
    // The result is 0 and not 30 (3% of 1000): a row with a fixed amount doesn't also yield its
    // percentage.
    EXPECT_EQ(basFunciones::GetImpuestoInterno(QStringLiteral("FIJO"), 2, mil), Importe(0));
    // Null columns and a missing name both count as no tax instead of raising an error.
    EXPECT_EQ(basFunciones::GetImpuestoInterno(QStringLiteral("NULOS"), 2, mil), Importe(0));
    EXPECT_EQ(basFunciones::GetImpuestoInterno(QStringLiteral("NO EXISTE"), 2, mil), Importe(0));
    // Porcentaje sobre un importe con centavos: cuatro decimales.
    EXPECT_EQ(basFunciones::GetImpuestoInterno(QStringLiteral("TABACO"), 2, Importe::DesdeTexto(QStringLiteral("10.01"))),
              Importe::DesdeTexto(QStringLiteral("0.8008")));
}

TEST_P(ServiciosBase, GetRegistroPorId) {
    vendedor(QStringLiteral("ANA"), 1);
    vendedor(QStringLiteral("O'BRIEN"), 2);
    Recordset rs = basFunciones::GetRegistro(QStringLiteral("Vendedores"), QStringLiteral("Codigo"), 2);
    // ASSERT stops the test here, so the field isn't read from an empty result.
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Valor(QStringLiteral("Nombre")).toString(), QStringLiteral("O'BRIEN"));
    EXPECT_TRUE(basFunciones::GetRegistro(QStringLiteral("Vendedores"), QStringLiteral("Codigo"), 99).Eof());
    // An alias after the table name makes it an invalid identifier, so the call throws instead of
    // returning an empty Recordset.
    EXPECT_THROW(basFunciones::GetRegistro(QStringLiteral("Vendedores v"), QStringLiteral("Codigo"), 1), ErrorErp);
}

class ValidarDuplicados : public PruebaConBase {
protected:
    // The base SetUp has to run first, as the statements below need its connection. Row 1 has a
    // name with an apostrophe and a CUIT; row 2 has a Null CUIT.
    void SetUp() override {
        PruebaConBase::SetUp();
        basConexiones::EjecutarDirecto(QStringLiteral("CREATE TABLE PartesPrueba (ParteId INTEGER PRIMARY KEY, "
                                                      "Nombre VARCHAR(50), cuit VARCHAR(13))"));
        parte(1, QStringLiteral("O'HIGGINS SA"), QStringLiteral("30-71234567-1"));
        parte(2, QStringLiteral("LA COOPERATIVA"), QString());
    }
    // A null QString is stored as SQL NULL, while an empty but non-null one would be stored as
    // empty text.
    void parte(int id, const QString& nombre, const QString& cuit) {
        basConexiones::EjecutarDirecto(QStringLiteral("insert into PartesPrueba (ParteId, Nombre, cuit) values (?, ?, ?)"),
                                       {id, nombre, cuit.isNull() ? QVariant() : QVariant(cuit)});
    }
    // El registro que no se pudo grabar, armado en memoria como lo deja la clase de registro.
    Recordset registro(const QVariant& id, const QString& nombre, const QVariant& cuit) {
        Recordset rs = Recordset::Nuevo();
        rs.SetEditable(true);
        rs.AgregarCampo({QStringLiteral("ParteId"), Ado::adInteger});
        rs.AgregarCampo({QStringLiteral("Nombre"), Ado::adVarWChar, 50});
        rs.AgregarCampo({QStringLiteral("cuit"), Ado::adVarWChar, 13});
        // The columns are declared before the row is added, and the values are then assigned to
        // that new row. A Null ParteId stands for a record not yet in the table.
        rs.AddNew();
        rs.Fields(QStringLiteral("ParteId")) = id;
        rs.Fields(QStringLiteral("Nombre")) = nombre;
        rs.Fields(QStringLiteral("cuit")) = cuit;
        return rs;
    }
    // The name check applies in each call; passing an empty campoCuit switches off the CUIT check.
    void validar(Recordset rs, const QString& campoCuit = QStringLiteral("cuit")) {
        basGeneral::ValidarCamposDuplicados(QStringLiteral("PartesPrueba"), QStringLiteral("Nombre"),
                                            QStringLiteral("ParteId"), rs, campoCuit);
    }
};

TEST_P(ValidarDuplicados, NombreRepetidoMuestraElMensajeDoce) {
    // Con comilla, con blancos y en minúsculas: el servidor comparaba sin distinguir mayúsculas.
    EXPECT_NO_THROW(validar(registro(QVariant(), QStringLiteral("  o'higgins sa "), QVariant())));
    // ASSERT guards the indexing below: with no dialog recorded, element 0 wouldn't exist.
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto, basError::Mensajes(12));
    EXPECT_EQ(dialogos().Mostrados()[0].codigo, 64);
    // The dialog list accumulates, so it is emptied to let the following checks count from zero.
    dialogos().Limpiar();
    // El mismo registro editado no choca consigo mismo.
    EXPECT_NO_THROW(validar(registro(1, QStringLiteral("O'HIGGINS SA"), QStringLiteral("30-71234567-1"))));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Otro registro existente con ese nombre sí choca.
    EXPECT_NO_THROW(validar(registro(2, QStringLiteral("O'HIGGINS SA"), QVariant())));
    EXPECT_EQ(dialogos().Mostrados().size(), 1u);
}

TEST_P(ValidarDuplicados, CuitUsadoEsErrorDeNegocioDeCuit) {
    try {
        validar(registro(QVariant(), QStringLiteral("NUEVA SA"), QStringLiteral("30-71234567-1")));
        // FAIL returns from the test without throwing, so the handler below doesn't catch it.
        FAIL() << "sin error";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, 1);
        EXPECT_EQ(e.Source, QStringLiteral("Cuit"));
        // The description joins the same message 12 used for names with the word Cuit, and no
        // dialog is shown: the caller gets the error instead.
        EXPECT_EQ(e.Description, basError::Mensajes(12) + QStringLiteral("Cuit"));
    }
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Un CUIT libre, vacío o Null, o sin columna de CUIT: nada.
    EXPECT_NO_THROW(validar(registro(QVariant(), QStringLiteral("NUEVA SA"), QStringLiteral("20-12345678-6"))));
    EXPECT_NO_THROW(validar(registro(QVariant(), QStringLiteral("NUEVA SA"), QString(""))));
    EXPECT_NO_THROW(validar(registro(QVariant(), QStringLiteral("NUEVA SA"), QVariant())));
    // This CUIT belongs to row 1 and would throw with the default column; the empty column name is
    // what lets it pass.
    EXPECT_NO_THROW(validar(registro(QVariant(), QStringLiteral("NUEVA SA"), QStringLiteral("30-71234567-1")), QString()));
    // El dueño del CUIT editándose a sí mismo no choca.
    EXPECT_NO_THROW(validar(registro(1, QStringLiteral("OTRO NOMBRE"), QStringLiteral("30-71234567-1"))));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(ValidarDuplicados, UnaFallaLlevaElNombreDeLaRutina) {
    try {
        basGeneral::ValidarCamposDuplicados(QStringLiteral("NoExiste"), QStringLiteral("Nombre"),
                                            QStringLiteral("ParteId"), registro(QVariant(), QStringLiteral("X"), QVariant()),
                                            QString());
        FAIL() << "sin error";
    } catch (const ErrorErp& e) {
        // Number 1 marks the duplicate CUIT, so a failed query must carry another number. The
        // routine name is appended at the end of Source, which keeps the earlier origin in front.
        EXPECT_NE(e.Number, 1);
        EXPECT_TRUE(e.Source.endsWith(QStringLiteral(" | basGeneral.ValidarCamposDuplicados"))) << e.Source.toStdString();
    }
}

// TEST_P bodies run once their suite is instantiated, so each fixture needs its own line here.
ERP_INSTANCIAR_MOTORES(ServiciosBase);
ERP_INSTANCIAR_MOTORES(ValidarDuplicados);

} // namespace
