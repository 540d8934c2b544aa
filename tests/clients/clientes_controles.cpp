// Próximo número de cuenta, controles de CUIT, documento y número de cuenta, situación del asociado,
// actividad, localidad, último asiento, navegación por categorías, nombres referidos y la grilla.
#include "clientes_prueba.h"
#include "PantallaPrueba.h"
#include "clients/basListaIds.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "platform/Grilla.h"
#include <QLineEdit>

using basConexiones::EjecutarDirecto;

// A list passes in one of two ways: Leer returns the ids, or it throws an ErrorErp with number 1
// and a fixed message. The row's valida flag says which outcome is right.
TEST(ListaIds, LeeEnterosSeparadosPorComasYRechazaLoDemas) {
    struct Caso {
        const char* lista;
        QList<qint64> ids;
        bool valida;
    };
    // Empty and blank lists are valid and give no ids, and spaces around a number and a minus sign
    // are accepted. One bad element spoils the whole list: "1,,3" and "1,3," are rejected outright
    // and do not yield 1 and 3.
    const Caso casos[] = {
        {"", {}, true},
        {"   ", {}, true},
        {"7", {7}, true},
        {" 1, 3 ,12", {1, 3, 12}, true},
        {"-2,0", {-2, 0}, true},
        {"1,,3", {}, false},
        {"1,3,", {}, false},
        {"1;3", {}, false},
        {"1,3) or (1=1", {}, false},
        {"1, 2.5", {}, false},
        {"'1'", {}, false},
    };
    for (const auto& caso : casos) {
        // Both directions are covered. If an invalid list does not throw, the check on valida
        // after the call fails; if a valid list does throw, the one inside the catch fails.
        try {
            EXPECT_EQ(basListaIds::Leer(caso.lista), caso.ids) << caso.lista;
            EXPECT_TRUE(caso.valida) << caso.lista;
        } catch (const ErrorErp& e) {
            EXPECT_FALSE(caso.valida) << caso.lista;
            EXPECT_EQ(e.Number, 1);
            EXPECT_EQ(e.Description, "Los códigos de la lista deben ser números enteros separados por comas");
        }
    }
    // En writes one placeholder per id and hands the numbers over apart, in the same order, so {4,
    // 9} gives two marks and the values 4 and 9. With no ids the condition becomes 1 = 0, which
    // matches no row, because an empty IN () is not standard SQL.
    const basListaIds::Condicion c = basListaIds::En("CategoriaId", {4, 9});
    EXPECT_EQ(c.sql, "CategoriaId IN (?,?)");
    EXPECT_EQ(c.valores, (QVariantList{qint64(4), qint64(9)}));
    EXPECT_EQ(basListaIds::En("CategoriaId", {}).sql, "1 = 0");
}

// The fixture adds nothing of its own; it gives these tests a suite name, which the instantiation
// after the last of them uses.
class ControlesCliente : public PruebaPadron {};

// The next number is the highest one inside the counted range plus one, or 1 when that range is
// empty. The option RangoNroCtaCte sets where the range ends or, for 500000, where it starts.
TEST_P(ControlesCliente, ProximoNumeroDeCuentaSegunElRangoDeLaInstalacion) {
    struct Caso {
        const char* rango;   // nullptr = opción apagada
        QList<qint64> numeros;
        qint64 esperado;
    };
    // With the option off the limit is the same as with 99900: of 1, 2, 57 and 99950 the last is
    // left out, so 57 + 1 = 58. With 10000 the highest number below it is 9998, giving 9999. With
    // 500000 the direction turns: only numbers above it count, so 500010 gives 500011 whatever the
    // row order, and 5 and 499999 alone give 1.
    const Caso casos[] = {
        {nullptr, {1, 2, 57, 99950}, 58},
        {nullptr, {}, 1},
        {nullptr, {99899}, 99900},
        {"99900", {1, 2, 57, 99950}, 58},
        {"10000", {5, 9998, 10001, 99950}, 9999},
        {"10000", {10000, 20000}, 1},
        {"50000", {5, 49000, 60000}, 49001},
        {"500000", {5, 499999, 500010, 500003}, 500011},
        {"500000", {5, 499999}, 1},
    };
    for (const auto& caso : casos) {
        // Rows and options are cleared before each case; a number left by an earlier case could
        // become the highest one and change the result.
        EjecutarDirecto("DELETE FROM Clientes");
        Opciones::Limpiar();
        // A null rango leaves the option off, which is a different case from an option switched on
        // with a value.
        if (caso.rango) Opciones::Activar("RangoNroCtaCte", {{"", caso.rango}});
        for (qint64 n : caso.numeros) crearCliente(ClientePrueba("PARTE").nro(n));
        clsClientes c;
        EXPECT_EQ(c.getNroCtaProximo(), caso.esperado) << (caso.rango ? caso.rango : "por omisión") << " " << caso.numeros.size();
    }
    // 75000 is not one of the accepted ranges. The call must fail instead of falling back to a
    // default, and the message must name both the option and the value so the setting can be
    // found.
    Opciones::Activar("RangoNroCtaCte", {{"", "75000"}});
    clsClientes c;
    const ErrorErp e = falla([&] { c.getNroCtaProximo(); });
    EXPECT_NE(e.Number, 0);
    EXPECT_TRUE(e.Description.contains("RangoNroCtaCte")) << e.Description.toStdString();
    EXPECT_TRUE(e.Description.contains("75000"));
}

// Each control returns "number-name" of the part that already holds the value, or an empty text if
// there is none. Parts that are de baja count as holders too.
TEST_P(ControlesCliente, CuitDocumentoYNumeroDeCuentaRepetidos) {
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10).cuit("20-12345678-6").doc("12345678"));
    crearCliente(ClientePrueba("O'HIGGINS S.A.").nro(11).cuit("30-70123456-8"));
    crearCliente(ClientePrueba("DADO DE BAJA").nro(12).cuit("27-23456789-1").doc("23456789").baja());
    // Three states of the object are compared: one with PEREZ read, one in add mode and one that
    // has read nothing. The CUIT and account controls leave out the row being edited, so the same
    // value can be free for the first and taken for the others.
    clsClientes editando;
    ASSERT_TRUE(editando.GetByKey(perez));
    clsClientes nuevo;
    nuevo.Agregar();
    clsClientes sinLeer;
    struct Caso {
        clsClientes* c;
        const char* que;
        QString valor;
        QString esperado;
    };
    // For account 10, editando gets an empty text because the holder is its own row, while nuevo
    // gets "10-PEREZ JUAN". The document control makes no such exception, so editando is told
    // about itself. Blank values and account 0 give no match.
    const Caso casos[] = {
        {&editando, "cuit", "20-12345678-6", ""},                      // la misma parte no cuenta
        {&nuevo, "cuit", "20-12345678-6", "10-PEREZ JUAN"},
        {&sinLeer, "cuit", "20-12345678-6", "10-PEREZ JUAN"},
        {&editando, "cuit", "30-70123456-8", "11-O'HIGGINS S.A."},      // con comilla
        {&editando, "cuit", "27-23456789-1", "12-DADO DE BAJA"},
        {&editando, "cuit", "   ", ""},
        {&editando, "cuit", "' OR 1=1 --", ""},
        {&editando, "documento", "12345678", "10-PEREZ JUAN"},         // el documento cuenta a la misma parte
        {&nuevo, "documento", "23456789", "12-DADO DE BAJA"},
        {&nuevo, "documento", "", ""},
        {&editando, "cuenta", "10", ""},
        {&nuevo, "cuenta", "10", "10-PEREZ JUAN"},
        {&editando, "cuenta", "12", "12-DADO DE BAJA"},
        {&editando, "cuenta", "0", ""},
        {&editando, "cuenta", "99", ""},
    };
    for (const auto& caso : casos) {
        QString r;
        if (QString(caso.que) == "cuit") r = caso.c->valCuitRepetido(caso.valor);
        else if (QString(caso.que) == "documento") r = caso.c->valDNIRepetido(caso.valor);
        else r = caso.c->valNroCta(caso.valor.toLongLong());
        EXPECT_EQ(r, caso.esperado) << caso.que << " " << caso.valor.toStdString();
    }
}

// The light is 1 with no overdue debt, 2 when no type has more than one overdue date, and 3 when a
// single type is overdue on two or more dates. A part that calculates interest gets 1 whatever it
// owes.
TEST_P(ControlesCliente, SituacionDelAsociadoSegunSuDeudaVencida) {
    // The this-> is needed: the new variable hides the method of the same name, and a plain hoy()
    // would refer to the variable itself.
    const QDate hoy = this->hoy();
    struct Renglon {
        int tipo;
        int diasVencido;   // positivo = vencido hace esos días
        int dh;
        int cancelado;
    };
    struct Caso {
        const char* nombre;
        QList<Renglon> renglones;
        bool calculaInt;
        bool integrantes;
        int semaforo;
    };
    // Dates are counted within each type, not rows and not the total: two rows of type 1 on the
    // same day give 2, and types 1 and 2 with one date each also give 2. In the mixed case type 4
    // has two dates, 8 and 9 days ago, so it alone raises the light to 3. Rows due today or later,
    // cancelled rows and rows with DH 0 do not count.
    const Caso casos[] = {
        {"sin deuda", {}, false, false, 1},
        {"un tipo vencido en una fecha", {{1, 10, 1, 0}, {1, 10, 1, 0}}, false, false, 2},
        {"un tipo vencido en dos fechas", {{1, 10, 1, 0}, {1, 40, 1, 0}}, false, true, 3},
        {"dos tipos de una fecha cada uno", {{1, 10, 1, 0}, {2, 40, 1, 0}}, false, false, 2},
        {"un tipo en dos fechas entre otros", {{1, 5, 1, 0}, {4, 8, 1, 0}, {4, 9, 1, 0}, {7, 2, 1, 0}}, false, false, 3},
        {"vence hoy, cancelado o crédito", {{1, 0, 1, 0}, {1, 30, 1, 1}, {1, 20, 0, 0}, {1, -5, 1, 0}}, false, false, 1},
        {"calcula interés", {{1, 10, 1, 0}, {1, 40, 1, 0}}, true, false, 1},
    };
    // The texts are indexed by the light, which starts at 1, so position 0 is only filler. The
    // lookup uses the expected light, so a wrong result cannot read outside the array.
    const QString textos[] = {"", "El socio no registra deuda vencida",
                              "El Socio registra deuda vencida con menos de 30 dias de atraso.",
                              "El Socio registra deuda vencida. No aplicar descuento."};
    for (const auto& caso : casos) {
        const qint64 id = crearCliente(ClientePrueba(caso.nombre).calculaInt(caso.calculaInt));
        for (const Renglon& r : caso.renglones)
            crearRenglonCtaCte(RenglonCtaCtePrueba(id).tipo(r.tipo).vence(hoy.addDays(-r.diasVencido))
                                   .columna("DH", r.dh).columna("Cancelado", r.cancelado));
        if (caso.integrantes) crearSocio(SocioPrueba(id, "HIJA"));
        // The output arguments start with values no case expects, so one that the method leaves
        // untouched makes the check fail.
        QString tipo = "x", estado = "x";
        int semaforo = -1;
        clsClientes c;
        c.getSituacionSocio(id, tipo, estado, semaforo);
        EXPECT_EQ(semaforo, caso.semaforo) << caso.nombre;
        EXPECT_EQ(estado, textos[caso.semaforo]) << caso.nombre;
        EXPECT_EQ(tipo, caso.integrantes ? "SOCIO CON SERVICIOS SOCIALES" : "SOCIO") << caso.nombre;
    }
}

// The arguments are both input and output: on a match they receive the stored code and id,
// otherwise an empty code and 0. A code that is given decides alone, and the id is used only when
// the code is empty.
TEST_P(ControlesCliente, ActividadPorCodigoOPorIdReescribeLosDosArgumentos) {
    EjecutarDirecto("INSERT INTO AFIPActividades (AFIPActividadId, Nombre, Codigo) VALUES (1, 'CULTIVO DE SOJA', '011111')");
    EjecutarDirecto("INSERT INTO AFIPActividades (AFIPActividadId, Nombre, Codigo) VALUES (2, 'VENTA DE COMBUSTIBLES', '473000')");
    struct Caso {
        QString codigo;
        qint64 id;
        QString nombre;
        QString codigoHallado;
        qint64 idHallado;
    };
    // "11111" with id 99 finds '011111', since the two are equal as numbers, and the id is
    // rewritten to 1. "999999" with id 1 finds nothing even though activity 1 exists: a failed
    // code does not fall back to the id.
    const Caso casos[] = {
        {"473000", 0, "VENTA DE COMBUSTIBLES", "473000", 2},
        {"11111", 99, "CULTIVO DE SOJA", "011111", 1},       // el código manda; se compara como número
        {"", 2, "VENTA DE COMBUSTIBLES", "473000", 2},
        {"", 1, "CULTIVO DE SOJA", "011111", 1},
        {"999999", 1, "", "", 0},
        {"", 7, "", "", 0},
        {"", 0, "", "", 0},
        {"47A000", 2, "", "", 0},                             // no es un número: nada
        {"0 or 1=1", 0, "", "", 0},
    };
    clsClientes c;
    for (const auto& caso : casos) {
        // The call rewrites its arguments, so it works on copies; the originals in the table stay
        // available for the failure texts.
        QString codigo = caso.codigo;
        qint64 id = caso.id;
        EXPECT_EQ(c.getActividad(codigo, id), caso.nombre) << caso.codigo.toStdString() << "/" << caso.id;
        EXPECT_EQ(codigo, caso.codigoHallado) << caso.codigo.toStdString() << "/" << caso.id;
        EXPECT_EQ(id, caso.idHallado) << caso.codigo.toStdString() << "/" << caso.id;
    }
}

// The category list restricts the Move methods, but not GetByKey or Buscar. The six names
// alternate categories so that each step in name order has a row to skip or an edge to respect.
TEST_P(ControlesCliente, NavegacionPorCategoriasYLecturasSinLimite) {
    const qint64 asociados = crearCategoria("ASOCIADOS"), clientes = crearCategoria("CLIENTES"),
                 proveedores = crearCategoria("PROVEEDORES");
    // Por nombre: ACOPIO(p) BANCO(a) CARLOS(c) DIAZ(p) ELENA(a) FARIAS(c)
    const qint64 acopio = crearCliente(ClientePrueba("ACOPIO").categoria(proveedores));
    const qint64 banco = crearCliente(ClientePrueba("BANCO").categoria(asociados));
    const qint64 carlos = crearCliente(ClientePrueba("CARLOS").categoria(clientes));
    crearCliente(ClientePrueba("DIAZ").categoria(proveedores));
    const qint64 elena = crearCliente(ClientePrueba("ELENA").categoria(asociados));
    const qint64 farias = crearCliente(ClientePrueba("FARIAS").categoria(clientes));
    clsClientes c;
    // The list is plain text with a space after the comma, and it is set on the object before
    // moving. PROVEEDORES is left out, so ACOPIO and DIAZ cannot be reached by moving.
    c.strCategorias = QStringLiteral("%1, %2").arg(asociados).arg(clientes);
    auto actual = [&] { return c.Campos("ClienteId").toLongLong(); };
    c.MoveFirst("Nombre");
    EXPECT_EQ(actual(), banco);
    c.MoveNext("Nombre");
    EXPECT_EQ(actual(), carlos);
    c.MoveNext("Nombre");
    EXPECT_EQ(actual(), elena) << "saltea a DIAZ, de otra categoría";
    c.MoveNext("Nombre");
    EXPECT_EQ(actual(), farias);
    c.MoveNext("Nombre");
    EXPECT_EQ(actual(), farias) << "en la última se queda";
    c.MovePrevious("Nombre");
    EXPECT_EQ(actual(), elena);
    c.MoveLast("Nombre");
    EXPECT_EQ(actual(), farias);
    // DIAZ does exist in the table, but outside the listed categories, so Move treats it as not
    // found and lands on BANCO, the first allowed row, instead of staying on FARIAS.
    c.Move("Nombre", "DIAZ");
    EXPECT_EQ(actual(), banco) << "un valor que no está entre las categorías: la primera";
    c.Move("Nombre", "CARLOS");
    EXPECT_EQ(actual(), carlos);
    EXPECT_TRUE(c.GetByKey(acopio)) << "GetByKey no se limita";
    EXPECT_EQ(c.Campos("Nombre").toString(), "ACOPIO");
    EXPECT_EQ(c.Buscar("DIAZ", "Nombre").RecordCount(), 1) << "Buscar no se limita";

    // Una lista que no son números no llega al SQL: mensaje y la fila a la vista no cambia.
    ASSERT_TRUE(c.GetByKey(carlos));
    for (const char* mala : {"1,3) or (1=1", "1 or 1=1", "1,,2"}) {
        c.strCategorias = mala;
        // Each bad list is tried with three methods through member pointers. The object still
        // shows CARLOS after each failure, so the list has to be checked before the row in view is
        // replaced.
        for (auto paso : {&clsClientes::MoveFirst, &clsClientes::MoveNext, &clsClientes::MoveLast}) {
            const ErrorErp e = falla([&] { (c.*paso)("Nombre"); });
            EXPECT_EQ(e.Number, 1) << mala;
            EXPECT_EQ(e.Description, "Los códigos de la lista deben ser números enteros separados por comas");
            EXPECT_EQ(actual(), carlos);
        }
    }
    // Sin lista recorre todas.
    c.strCategorias = " ";
    // A list with only a space counts as no list, so the first row is ACOPIO, which the earlier
    // list excluded.
    c.MoveFirst("Nombre");
    EXPECT_EQ(actual(), acopio);
}

// Agregar sets mblnAlta and any of the seven reads below must clear it. If a read left it set, the
// object would still be marked as an addition while working with an existing part.
TEST_P(ControlesCliente, AltaYLecturasMarcanElModoDeGrabacion) {
    const qint64 id = crearCliente(ClientePrueba("LEIDA").nro(3));
    const std::function<void(clsClientes&)> lecturas[] = {
        [&](clsClientes& c) { c.GetByKey(id); },           [](clsClientes& c) { c.MoveFirst("Nombre"); },
        [](clsClientes& c) { c.MoveLast("Nombre"); },      [](clsClientes& c) { c.MoveNext("Nombre"); },
        [](clsClientes& c) { c.MovePrevious("Nombre"); }, [](clsClientes& c) { c.Move("Nombre", "LEIDA"); },
        [](clsClientes& c) { c.Buscar("LEIDA", "Nombre"); },
    };
    // Each read gets a new object, placed on a row and then switched to add mode. The table has a
    // single part, so MoveNext and MovePrevious have no other row to go to, and the flag must drop
    // all the same.
    for (const auto& leer : lecturas) {
        clsClientes c;
        c.MoveFirst("Nombre");
        c.Agregar();
        EXPECT_TRUE(c.mblnAlta);
        leer(c);
        EXPECT_FALSE(c.mblnAlta);
    }
}

// Covers what SetCampos does with values that do not fit as they come: texts that are too long are
// refused, while outer spaces, nulls and numbers followed by text are adapted.
TEST_P(ControlesCliente, TextosRecortadosYLosMasLargosQueLaColumnaRechazados) {
    const qint64 id = crearCliente(ClientePrueba("TEXTOS").nro(1));
    clsClientes c;
    ASSERT_TRUE(c.GetByKey(id));
    // Un texto más largo que su columna no se corta sin decirlo: es un mensaje con la columna.
    const QString sesenta = QString("ABCDEFGHIJ").repeated(6);
    // Sixty characters exceed the 50 of VendAutorizo and 300 exceed the 100 of Nombre. The error
    // carries the column name as its origin, compared without regard to case.
    for (const auto& [columna, texto] : {std::pair{"VendAutorizo", sesenta},             // VARCHAR(50)
                                         std::pair{"Nombre", QString(300, QLatin1Char('N'))}}) {   // VARCHAR(100)
        QString origen, mensaje;
        EXPECT_EQ(NumeroDeError([&] { c.SetCampos(columna, texto); }, &origen, &mensaje), Err::Negocio) << columna;
        EXPECT_TRUE(mensaje.startsWith(QStringLiteral("El texto es más largo que el campo"))) << mensaje.toStdString();
        EXPECT_EQ(origen.toLower(), QString::fromLatin1(columna).toLower());
    }
    c.SetCampos("Tel1", "   0341 555 0000   ");
    c.SetCampos("Email", QVariant());
    c.SetCampos("Nro", "1234, piso 2");
    ASSERT_TRUE(c.grabar());
    // The refused texts left no trace: the later grabar succeeds and both columns keep what they
    // had. The null Email is stored as an empty text, and "1234, piso 2" keeps only its leading
    // number, 1234.
    EXPECT_EQ(columnaCliente(id, "VendAutorizo").toString(), "");
    EXPECT_EQ(columnaCliente(id, "Nombre").toString(), "TEXTOS");
    EXPECT_EQ(columnaCliente(id, "Tel1").toString(), "0341 555 0000");
    EXPECT_EQ(columnaCliente(id, "Email").toString(), "");
    EXPECT_EQ(columnaCliente(id, "Nro").toInt(), 1234);
}

TEST_P(ControlesCliente, NombresReferidosGrillaYUltimoAsiento) {
    EjecutarDirecto("INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre) VALUES (3, 'Santa Fe')");
    const qint64 id = crearCliente(ClientePrueba("CON PROVINCIA").nro(1).columna("LegalProvinciaId", 3).columna("AFIPProvinciaId", 3));
    crearCliente(ClientePrueba("BORRADA").nro(2).columna("borrado", 1));
    crearCliente(ClientePrueba("ALFA").nro(3).cuit("20-12345678-6"));
    clsClientes c;
    ASSERT_TRUE(c.GetByKey(id));
    // The first argument is the table that holds the name and the second is the column of the
    // current row that holds its key. Two columns can therefore point to the same table, and a
    // column with no value gives an empty text.
    EXPECT_EQ(c.PosicionarTxt("AFIPProvincias", "LegalProvinciaId"), "Santa Fe");
    EXPECT_EQ(c.PosicionarTxt("AFIPProvincias", "AFIPProvinciaId"), "Santa Fe");
    EXPECT_EQ(c.PosicionarTxt("AFIPProvincias", "AFIPPaisId"), "");

    Grilla g;
    c.Cargar_Grilla(g);
    // Three rows are the heading, row 0, plus two parts: BORRADA is left out. The order is by
    // name, so ALFA comes first although it was created last.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 2), "ALFA");
    EXPECT_EQ(g.TextMatrix(1, 4), "20-12345678-6");
    EXPECT_EQ(g.TextMatrix(2, 2), "CON PROVINCIA");

    // Último día con asientos de las secciones 10 a 17; las demás secciones y fechas no cuentan.
    EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre) VALUES ('110101000000', 'CAJA')");
    EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre) VALUES ('110301000000', 'DEUDORES')");
    const qint64 caja = uno("SELECT CuentaContableId FROM PlanCuentas WHERE Nombre = 'CAJA'").toLongLong();
    const qint64 deudores = uno("SELECT CuentaContableId FROM PlanCuentas WHERE Nombre = 'DEUDORES'").toLongLong();
    EjecutarDirecto("INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre) VALUES (12, 'CAJA CENTRAL')");
    EjecutarDirecto("INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre) VALUES (20, 'FACTURACION')");
    // The section is the leading part of the entry number: 12000001 belongs to section 12 and
    // 20000001 to section 20. The amounts are fixed because only date, section and account matter
    // here.
    auto asiento = [&](qint64 nro, QDate fecha, qint64 cuenta, qint64 cliente) {
        EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, NroAsiento, Fecha, ClienteId, Debe, Haber) VALUES (?, ?, ?, ?, 10, 0)",
                        {cuenta, nro, QDateTime(fecha, QTime(0, 0)), cliente});
    };
    asiento(12000001, QDate(2024, 3, 1), caja, id);
    asiento(12000002, QDate(2024, 4, 2), caja, id);
    asiento(12000002, QDate(2024, 4, 2), deudores, id);
    asiento(20000001, QDate(2024, 5, 1), caja, id);       // sección 20: no cuenta
    asiento(12000003, QDate(2024, 5, 3), caja, id + 1);   // otra parte
    // Of the part's entries, 1 May is in section 20 and does not count, so its last day is 2
    // April. Both lines of that day are returned, not just one; the 1 March line is older and is
    // left out.
    Recordset r = c.getAsientoClienteCentro(id);
    ASSERT_EQ(r.RecordCount(), 2);
    for (; !r.Eof(); r.MoveNext()) {
        EXPECT_EQ(r.Valor("Fecha").toDate(), QDate(2024, 4, 2));
        EXPECT_EQ(r.Valor("seccion").toString(), "CAJA CENTRAL");
    }
    // The loop leaves the recordset at its end, so it has to go back to the first row before the
    // order of the accounts is checked.
    r.MoveFirst();
    EXPECT_EQ(r.Valor("cuenta").toString(), "CAJA");
    r.MoveNext();
    EXPECT_EQ(r.Valor("cuenta").toString(), "DEUDORES");
    EXPECT_EQ(c.getAsientoClienteCentro(id + 5).RecordCount(), 0);
}

// The chosen name arrives in three places: the returned text, the text box and the Localidad
// column of the row in memory. Nothing is saved here.
TEST_P(ControlesCliente, LocalidadDelCodigoPostalElegidaEnLaBusqueda) {
    EjecutarDirecto("INSERT INTO Localidades (LocalidadId, Nombre, codpostal) VALUES (1, 'ROSARIO', '2000')");
    EjecutarDirecto("INSERT INTO Localidades (LocalidadId, Nombre, codpostal) VALUES (2, 'FUNES', '2132')");
    EjecutarDirecto("INSERT INTO Localidades (LocalidadId, Nombre, codpostal) VALUES (3, 'PUEBLO ESTHER', '2126')");
    const qint64 id = crearCliente(ClientePrueba("CON LOCALIDAD").nro(1));
    clsClientes c;
    ASSERT_TRUE(c.GetByKey(id));
    QLineEdit txt;
    // The choice has to be prepared before the call, because getLocalidad opens the search and
    // needs its answer while it runs.
    PantallaPrueba::ElegirEnBusqueda(1);
    EXPECT_EQ(c.getLocalidad(&txt, " 2132 "), "FUNES");
    EXPECT_EQ(txt.text(), "FUNES");
    EXPECT_EQ(c.Campos("Localidad").toString(), "FUNES");

    // Un código que no es un número no encuentra nada; la fila no cambia.
    QLineEdit otro;
    // "S2000ABC" contains 2000, the code of ROSARIO, but the digits are not picked out of the
    // text. The search reports that there are no records and the row keeps FUNES from the previous
    // call.
    EXPECT_EQ(c.getLocalidad(&otro, "S2000ABC"), "");
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen registros para buscar"));
    EXPECT_EQ(c.Campos("Localidad").toString(), "FUNES");
}

// Tests written with TEST_P run only when their suite is instantiated, so a new fixture needs a
// line like this one.
ERP_INSTANCIAR_MOTORES(ControlesCliente);

class DemostracionPadron : public PruebaPadron {};

// The demonstration parts are checked as a whole, in account order: a missing, extra or renamed
// part changes the list and fails the test. Anyone who changes that data has to change this list
// too.
TEST_P(DemostracionPadron, LaEmpresaDeDemostracionTraePartesDeCadaCategoria) {
    basConexiones::RegistrarBase("demopadron", "empresa");
    basConexiones::RegistrarBase("demopadron", "demostracion");
    // The inner join drops a part whose category does not exist, so such a part shows up as a
    // missing entry in the comparison.
    Recordset r = basConexiones::GetRs(
        QStringLiteral("SELECT c.NroCtaCte, c.Nombre, g.Nombre AS Categoria, c.Baja, c.calculaint, c.CUIT FROM %1 c "
                       "INNER JOIN %2 g ON c.CategoriaId = g.CategoriaId ORDER BY c.NroCtaCte")
            .arg(basConexiones::Tabla("demopadron", "Clientes"), basConexiones::Tabla("demopadron", "Categorias")));
    QStringList partes;
    for (; !r.Eof(); r.MoveNext()) {
        EXPECT_TRUE(basFunciones::ValidarCuit(r.Valor("CUIT").toString())) << r.Valor("CUIT").toString().toStdString();
        // All the texts go in one arg call, which replaces the marks in a single pass, so a
        // percent sign in a name is not taken for another mark. An inactive part ends in " de
        // baja", as in "5 PEREZ ROBERTO (ASOCIADOS) de baja".
        partes << QStringLiteral("%1 %2 (%3)%4").arg(r.Valor(0).toString(), r.Valor(1).toString(), r.Valor(2).toString(),
                                                    r.Valor(3).toInt() ? " de baja" : "");
    }
    EXPECT_EQ(partes, (QStringList{"1 GOMEZ JUAN CARLOS (ASOCIADOS)", "2 FERNANDEZ MARIA LAURA (ASOCIADOS)",
                                   "3 O'HIGGINS HNOS. S.R.L. (CLIENTES)", "4 AGROINSUMOS DEL SUR S.A. (PROVEEDORES)",
                                   "5 PEREZ ROBERTO (ASOCIADOS) de baja", "6 EMPRESA PROVINCIAL DE LA ENERGIA (PROVEEDORES)",
                                   "7 INFORMATICA DEL LITORAL S.R.L. (PROVEEDORES)",
                                  "20 TRANSPORTES DEL SUR S.R.L. (PROVEEDORES)", "21 ACEITERA DEL LITORAL S.A. (CLIENTES)",
                                   "22 CORREDORES DEL ROSARIO S.A. (PROVEEDORES)", "5101 METALURGICA SAN LORENZO S.A. (PROVEEDORES)",
                                   "19750 LACTEOS LA PAZ S.R.L. (CLIENTES)", "20450 ALMACEN EL TREBOL (CLIENTES)",
                                   "35035 EXPORTADORA DEL PARANA S.A. (PROVEEDORES)", "56001 ALVAREZ SILVIA NOEMI (PERSONAL)", "56002 BENITEZ CARLOS ALBERTO (PERSONAL)",
                                   "56003 CORIA LUCIA BEATRIZ (PERSONAL)", "99999 PLANTA DE ACOPIO DE LA COOPERATIVA (PROVEEDORES)",
                                   "100000 FORMULARIOS ANULADOS (PROVEEDORES)"}));
}

// Each truck is joined to its owner and its brand, so one with a missing owner or an unknown brand
// disappears from the result and the comparison fails.
TEST_P(DemostracionPadron, LaEmpresaDeDemostracionTraeCamionesConMarcaYChofer) {
    basConexiones::RegistrarBase("demopadron", "empresa");
    basConexiones::RegistrarBase("demopadron", "demostracion");
    Recordset r = basConexiones::GetRs(
        QStringLiteral("SELECT c.Nombre, k.ChasisDominio, m.Nombre AS Marca, k.modelo, k.ChoferNombre, k.CUIL FROM %1 k "
                       "INNER JOIN %2 c ON k.ClienteId = c.ClienteId INNER JOIN %3 m ON k.ChasisMarca = m.marcaid "
                       "ORDER BY c.NroCtaCte, k.ChasisDominio")
            .arg(basConexiones::Tabla("demopadron", "ClientesCamiones"), basConexiones::Tabla("demopadron", "Clientes"),
                 basConexiones::Tabla("demopadron", "T_Marcas")));
    QStringList camiones;
    for (; !r.Eof(); r.MoveNext()) {
        // The driver's CUIL goes through the same control as a CUIT.
        EXPECT_TRUE(basFunciones::ValidarCuit(r.Valor("CUIL").toString())) << r.Valor("CUIL").toString().toStdString();
        camiones << QStringLiteral("%1: %2-%3 %4 (%5)").arg(r.Valor(0).toString(), r.Valor(1).toString(), r.Valor(2).toString(),
                                                          r.Valor(3).toString(), r.Valor(4).toString());
    }
    // The order follows the owner's account number and then the plate, not the owner's name:
    // O'HIGGINS (3) comes before TRANSPORTES (20), PLANTA (99999) closes the list, and AB123CD
    // goes before OKR512.
    EXPECT_EQ(camiones, (QStringList{"GOMEZ JUAN CARLOS: AD870KL-SCANIA G 410 (GOMEZ JUAN CARLOS)",
                                     "O'HIGGINS HNOS. S.R.L.: AB123CD-IVECO STRALIS 410 (RIVAS HECTOR OMAR)",
                                     "O'HIGGINS HNOS. S.R.L.: OKR512-MERCEDES BENZ 1634 ATEGO (MOLINA DARIO)",
                                     "TRANSPORTES DEL SUR S.R.L.: AE512RT-SCANIA R 450 (SOSA RAMON ALBERTO)",
                                     "TRANSPORTES DEL SUR S.R.L.: AF077PK-MERCEDES BENZ ACTROS 2042 (LEDESMA CARLOS DANIEL)",
                                     "PLANTA DE ACOPIO DE LA COOPERATIVA: AD350QP-MERCEDES BENZ ATEGO 1726 (MOLINA HECTOR RAUL)"}));
}

ERP_INSTANCIAR_MOTORES(DemostracionPadron);
