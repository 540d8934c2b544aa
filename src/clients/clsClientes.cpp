#include "clsClientes.h"
#include "clients/clsClientesSocios.h"
#include "basListaIds.h"
#include "core/base/CursorEspera.h"
#include "core/base/ErrorErp.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include <QGuiApplication>
#include <QMutex>
#include <QSet>
#include <functional>
#include <optional>

using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

const QString BaseCopiaCajaClientes = QStringLiteral("centralcaja");
const QString BaseCopiaPorOmisionClientes = QStringLiteral("durirodoriruv");

// Los rangos de los números de cuenta que se proponen (opción RangoNroCtaCte).
struct RangoCuentasClientes {
    const char* valor;
    const char* condicion;
};
const RangoCuentasClientes RangosCuentasClientes[] = {
    {"99900", "NroCtaCte < 99900"},
    {"10000", "NroCtaCte < 10000"},
    {"50000", "NroCtaCte < 50000"},
    {"500000", "NroCtaCte >= 500000"},
};

QDateTime HoyClientes() { return QDateTime(Entorno::Ahora().date(), QTime(0, 0)); }

bool VacioClientes(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// El texto de un código que tiene que ser un número entero, en la forma que da
// basConexiones::CodigoComoNumero; vacío si no es un número.
QString CodigoEnteroClientes(const QString& codigo) {
    bool ok = false;
    const qint64 n = codigo.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : QString();
}

// Las columnas que el padrón busca por otro nombre en la tabla referida.
const std::pair<const char*, const char*> ColumnasReferidasClientes[] = {
    {"LegalProvinciaId", "AFIPProvinciaID"},
    {"ListaPrecioId", "ListaID"},
    {"SubListaPrecioId", "SubListaID"},
    {"CompradorId", "VendedorID"},
};

// Las secciones cuyos asientos cuentan para la última fecha de la parte.
const QString SeccionesCentroClientes = QStringLiteral("(10,11,12,13,14,15,16,17)");
QString PrefijoAsientoClientes(const QString& columna) {
    return QStringLiteral("CAST(SUBSTR(CAST(%1 AS VARCHAR(20)), 1, 2) AS INTEGER)").arg(columna);
}

// Una base compañera es una base lógica con los pasos de la empresa: la misma tabla Clientes con
// las columnas en el mismo orden. Se registra una vez por programa.
void RegistrarBaseCompaneraClientes(const QString& base) {
    static QMutex mutex;
    static QSet<QString> registradas;
    QMutexLocker l(&mutex);
    if (registradas.contains(base.toLower())) return;
    basConexiones::RegistrarBase(base, QStringLiteral("empresa"));
    registradas.insert(base.toLower());
}

} // namespace

clsClientes::clsClientes()
    : clsRegistro({QStringLiteral("clsClientes"), QStringLiteral("Clientes"), QStringLiteral("ClienteId"),
                   QStringLiteral("Select ClienteId,Nombre from Clientes order by 2"), QStringLiteral("Clientes"),
                   QStringLiteral("Id#,Nombre"), QStringLiteral("ClienteId,Nombre"),
                   QStringLiteral("Select ClienteId,NroCtaCte,Nombre,NroDoc,CUIT from Clientes where borrado = 0 order by 3")}) {}

QString clsClientes::CategoriasDelPerfil() {
    const QString base = Sistema().strBaseSistema.trimmed();
    Recordset r = basConexiones::GetRs(
        QStringLiteral("SELECT pf.Categorias FROM %1 pf INNER JOIN %2 pu ON pf.PerfilId = pu.PerfilId AND pf.sistemaid = ? "
                       "WHERE pu.UsuarioId = ? ORDER BY CASE WHEN pf.Categorias IS NULL THEN 1 ELSE 0 END, pf.PerfilId")
                .arg(basConexiones::Tabla(base, QStringLiteral("PerfilesFunciones")),
                     basConexiones::Tabla(base, QStringLiteral("PerfilesUsuarios"))) +
            basConexiones::Limite(1),
        {Sistema().intSistemaId.trimmed().toLongLong(), int(Sistema().UsuarioId)});
    return r.RecordCount() == 0 ? QString() : Formato::Texto(r.Valor(0)).trimmed();
}

QString clsClientes::BaseCopiaCentral() {
    const QString v = ValorOpcion(QStringLiteral("CopiaCentral")).trimmed();
    return v.isEmpty() ? BaseCopiaPorOmisionClientes : v;
}

void clsClientes::RegistrarBaseCompanera(const QString& base) { RegistrarBaseCompaneraClientes(base); }

qint64 clsClientes::ClaveActual() const {
    if (rs_.IsNothing() || rs_.Eof() || rs_.Bof()) return 0;
    const int k = rs_.Indice(def_.clave);
    return k < 0 ? 0 : rs_.Valor(k).toLongLong();
}

// ---- 1, 2: Campos

void clsClientes::SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) {
    QVariant valor = vntcampovalor;
    if (!valor.isNull() && !rs_.IsNothing()) {
        const int i = rs_.Indice(strCampoNombre);
        if (i >= 0 && Ado::EsTexto(rs_.Info(i).Type)) valor = basFunciones::detalle::TextoCelda(valor).trimmed();
    }
    clsRegistro::SetCampos(strCampoNombre, valor);
}

// ---- 3: Agregar

Recordset clsClientes::Agregar() {
    Recordset r = clsRegistro::Agregar();
    mblnAlta = true;
    if (Opcion(QStringLiteral("FechaAltaAutomatica"))) SetCampos(QStringLiteral("FAlta"), HoyClientes());
    return r;
}

// ---- 4: grabar

bool clsClientes::grabar() {
    CursorEspera reloj;
    const bool alta = ClaveActual() == 0;
    try {
        GrabarFila();
    }
    ERP_RELANZAR(QStringLiteral("clsClientes | .Grabar"))

    // La parte ya está grabada: lo que sigue no la deshace. Una copia que falla se informa
    // después de que los integrantes siguieron a su titular.
    std::optional<ErrorErp> fallaCopia;
    if (Opcion(QStringLiteral("CopiaCentral"))) {
        QStringList bases{BaseCopiaCentral()};
        if (Opcion(QStringLiteral("CopiaCentralCaja"))) bases << BaseCopiaCajaClientes;
        for (const QString& base : bases) {
            try {
                CopiarABase(base, alta);
            } catch (...) {
                ErrorErp e = Err::Actual();
                e.Description = QStringLiteral("El cliente quedó grabado, pero no se pudo copiar a la base %1: %2")
                                    .arg(base, e.Description);
                if (fallaCopia) fallaCopia->Description += QStringLiteral("\n") + e.Description;
                else fallaCopia = e;
            }
        }
    }
    SeguirAlTitular();
    if (fallaCopia) {
        fallaCopia->Propagar(QStringLiteral("clsClientes | .Grabar"));
        throw *fallaCopia;
    }
    return true;
}

void clsClientes::AntesDeGrabar() {
    integrantes_ = Integrantes::Nada;
    const QDateTime ahora = Entorno::Ahora();
    const QDateTime hoy(ahora.date(), QTime(0, 0));
    const QString equipo = basGeneral::ComputerName();
    auto poner = [this](const char* columna, const QVariant& v) { SetCampos(QString::fromLatin1(columna), v); };
    auto valor = [this](const char* columna) { return rs_.Valor(QString::fromLatin1(columna)); };

    // Nombre obligatorio; nombre, calle y localidad sin retornos de carro.
    if (VacioClientes(valor("Nombre")))
        throw ErrorErp::Negocio(basError::Mensajes(7) + QStringLiteral(" Nombre"), QStringLiteral("Nombre"));
    poner("Nombre", valor("Nombre").toString().remove(QLatin1Char('\r')));
    for (const char* columna : {"Calle", "Localidad"})
        if (!valor(columna).isNull()) poner(columna, valor(columna).toString().remove(QLatin1Char('\r')));

    const qint64 clave = ClaveActual();
    const QVariant nro = valor("NroCtaCte");
    const bool responsables = Opcion(QStringLiteral("ResponsablesDeCarga"));
    const bool afiliados = Opcion(QStringLiteral("PadronAfiliados"));
    auto exigir = [](const QString& texto, const char* origen, const char* mensaje) {
        if (texto.trimmed().isEmpty())
            throw ErrorErp::Negocio(QString::fromUtf8(mensaje), QString::fromUtf8(origen));
    };

    if (mblnAlta) {
        // El número de cuenta de una parte nueva no puede tenerlo nadie, ni una deshabilitada.
        if (clave == 0) {
            Recordset r = GetRsT(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = ?") +
                                     basConexiones::Limite(1),
                                 {nro});
            if (r.RecordCount() > 0) throw ErrorErp::Negocio(basError::Mensajes(28), QStringLiteral("NroCtaCte"));
        }
        if (responsables) {
            exigir(strResponsableCarga, "Ingreso del Responsable de carga",
                   "Debe ingresar el responsable de ingreso de este cliente en la seccion Patrimoniales");
            exigir(strResponsableAutorizo, "Ingreso del Responsable de Autorización de carga",
                   "Debe ingresar el responsable de Autorizar el ingreso de este cliente en la seccion Patrimoniales");
            poner("registro", strResponsableCarga);
            poner("autorizo", strResponsableAutorizo);
            poner("equipo", equipo);
            poner("FAlta", hoy);
        }
        if (afiliados) {
            poner("marca1", equipo);
            poner("modelo1", Formato::FechaHora(ahora));
        }
    } else {
        if (responsables) {
            exigir(strResponsableCarga, "Ingreso del responsable de modificación",
                   "Debe ingresar el responsable de la modificación de este cliente en la seccion Patrimoniales");
            exigir(strResponsableAutorizo, "Ingreso del responsable de autorización de carga",
                   "Debe ingresar el responsable de autorizar la modificación de este cliente en la seccion Patrimoniales");
            poner("modifico", strResponsableCarga);
            poner("autorizomodif", strResponsableAutorizo);
            poner("EQUIPOMODIF", equipo);
            poner("FUltimaModif", hoy);
        }
        if (afiliados) {
            // Tres lugares para equipo y momento: el primero libre, o el del momento más viejo.
            int lugar = 0;
            QDateTime momentos[3];
            for (int i = 0; i < 3 && lugar == 0; ++i) {
                if (VacioClientes(rs_.Valor(QStringLiteral("marca%1").arg(i + 1)))) lugar = i + 1;
                momentos[i] = Formato::LeerFechaHora(rs_.Valor(QStringLiteral("modelo%1").arg(i + 1)).toString().trimmed());
            }
            if (lugar == 0) {
                if (momentos[0] < momentos[1] && momentos[1] < momentos[2]) lugar = 1;
                else if (momentos[1] < momentos[2]) lugar = 2;
                else lugar = 3;
            }
            SetCampos(QStringLiteral("marca%1").arg(lugar), equipo);
            SetCampos(QStringLiteral("modelo%1").arg(lugar), Formato::FechaHora(ahora));
        }
        // Otra parte habilitada con el mismo número; una deshabilitada no lo impide.
        Recordset r = GetRsT(QStringLiteral("SELECT Nombre FROM Clientes WHERE NroCtaCte = ? AND COALESCE(Baja, 0) <> 1 "
                                            "AND ClienteId <> ?") +
                                 basConexiones::Limite(1),
                             {nro, clave});
        if (r.RecordCount() > 0)
            throw ErrorErp::Negocio(QStringLiteral("Este número de cuenta ya lo posee el cliente ") + r.Valor(0).toString(),
                                    QStringLiteral("NroCtaCte"));
    }

    if (Opcion(QStringLiteral("ZonaDesdeVendedor")) && valor("VendedorId").toLongLong() != 0) {
        Recordset r = GetRsT(QStringLiteral("SELECT zonaid FROM Vendedores WHERE Vendedorid = ?"), {valor("VendedorId")});
        if (r.RecordCount() > 0) poner("zonaid", r.Valor(0));
    }

    poner("FUltimaModif", hoy);
    if (valor("calculaint").isNull()) poner("calculaint", false);
    if (valor("InscriptoRFOGL").isNull()) poner("InscriptoRFOGL", 3);

    // Baja y rehabilitación del titular de un padrón de afiliados: la fecha va con la fila; los
    // integrantes lo siguen después de grabarla.
    if (afiliados) {
        const QVariant fbaja = valor("FBaja");
        auto vacia = [](const QVariant& f) { return !f.isNull() && f.toDateTime().date() == QDate(1900, 1, 1); };
        if (valor("Baja").toBool()) {
            if (fbaja.isNull() || fbaja.toDateTime().date().year() < 1990) poner("FBaja", hoy);
            integrantes_ = Integrantes::DarDeBaja;
        } else {
            // La fecha con que se fue: la de la fila, o la grabada si un intento anterior ya la vació.
            const QVariant grabada = rs_.Fields(QStringLiteral("FBaja")).OriginalValue();
            if (!vacia(fbaja) || !vacia(grabada)) {
                const QVariant anterior = !vacia(fbaja) ? fbaja : grabada;
                fbajaAnterior_ = anterior.isNull() ? QDateTime() : anterior.toDateTime();
                poner("FBaja", QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
                integrantes_ = Integrantes::Reincorporar;
            }
        }
    }
}

bool clsClientes::ColumnaDeLaBase(const QString& columna) {
    return columna.compare(QLatin1String("CtaCteFilas"), Qt::CaseInsensitive) == 0 ||
           columna.compare(QLatin1String("CtaCteDiezmilesimos"), Qt::CaseInsensitive) == 0;
}

void clsClientes::CopiarABase(const QString& base, bool alta) {
    // La copia es una transacción propia sobre la otra base: dentro de la de quien llamó se uniría
    // a ella y leería la tabla de la empresa.
    if (basConexiones::HayTransaccion())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("la copia necesita su propia transacción y hay otra abierta"));
    RegistrarBaseCompaneraClientes(base);
    Recordset fila = rs_;
    const qint64 clave = ClaveActual();
    basConexiones::Transaccion tr(base);
    Recordset copia = alta ? GetRsT(QStringLiteral("SELECT * FROM Clientes WHERE 1 = 0"))
                           : GetRsT(QStringLiteral("SELECT * FROM Clientes WHERE ClienteId = ?"), {clave});
    if (copia.FieldCount() != fila.FieldCount())
        throw ErrorErp(Err::FallaGeneral,
                       QStringLiteral("La tabla Clientes de la base %1 no tiene las mismas columnas que la de la empresa")
                           .arg(base));
    if (alta) {
        copia.AddNew();
    } else if (copia.RecordCount() == 0) {
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("el cliente %1 no existe en esa base").arg(clave));
    }
    const bool sinFormaPago = !alta && Opcion(QStringLiteral("CopiaSinFormaPago"));
    // Columna por columna, por posición; la clave solo en el alta. Los totales de la cuenta
    // corriente son los de cada base: los lleva la otra con sus filas.
    for (int i = alta ? 0 : 1; i < fila.FieldCount(); ++i) {
        if (sinFormaPago && fila.Info(i).Name.compare(QLatin1String("FORMAPAGOID"), Qt::CaseInsensitive) == 0) continue;
        if (ColumnaDeLaBase(fila.Info(i).Name)) continue;
        copia.Fields(i).SetValue(fila.Valor(i));
    }
    copia.UpdateBatch();
    tr.Commit();
}

void clsClientes::SeguirAlTitular() {
    const Integrantes accion = integrantes_;
    integrantes_ = Integrantes::Nada;
    const qint64 clave = ClaveActual();
    if (accion == Integrantes::Nada || clave == 0) return;
    // Cada sentencia por su cuenta: una que falla no impide las demás ni la grabación.
    auto intentar = [](const std::function<void()>& f) {
        try {
            f();
            return true;
        } catch (...) {
            return false;
        }
    };
    intentar([&] {
        basConexiones::Transaccion tr;
        if (accion == Integrantes::DarDeBaja) {
            const QDateTime fbaja = rs_.Valor(QStringLiteral("FBaja")).toDateTime();
            // Los que se van ahora con el titular: los de alta marcada (los que ya estaban de baja
            // no cambian ni se anotan, y los de BajAfi vacío quedan como están).
            QList<qint64> socios;
            intentar([&] {
                Recordset r = GetRsT(QStringLiteral("SELECT ClienteSocioId FROM ClientesSocios WHERE ClienteId = ? "
                                                    "AND BajAfi <> 1 ORDER BY ClienteSocioId"),
                                     {clave});
                for (; !r.Eof(); r.MoveNext()) socios << r.Valor(0).toLongLong();
            });
            const bool dados = intentar([&] {
                basConexiones::Ejecutar(QStringLiteral("UPDATE ClientesSocios SET BajAfi = 1, fegafi = ? WHERE ClienteId = ? "
                                                       "AND BajAfi <> 1"),
                                        {fbaja, clave});
            });
            if (dados)
                for (qint64 socio : socios)
                    intentar([&] {
                        clsClientesSocios::AnotarMovimiento(clave, socio, fbaja, 2);
                    });
        } else if (fbajaAnterior_.isValid()) {
            // Vuelven los que se fueron con el titular: los de baja en su misma fecha.
            const QDate dia = fbajaAnterior_.date();
            intentar([&] {
                basConexiones::Ejecutar(QStringLiteral("UPDATE ClientesSocios SET BajAfi = 0, fegafi = ?, CO1AFI = 0 "
                                                       "WHERE ClienteId = ? AND BajAfi = 1 AND fegafi >= ? AND fegafi < ?"),
                                        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), clave, QDateTime(dia, QTime(0, 0)),
                                         QDateTime(dia.addDays(1), QTime(0, 0))});
            });
        }
        tr.Commit();
    });
}

// ---- 6 a 12: lecturas y navegación (la plantilla; AltaTerminada baja mblnAlta)

basNavegacion::Filtro clsClientes::FiltroActivo() const {
    if (strCategorias.trimmed().isEmpty()) return {};
    return {QStringLiteral("CategoriaId"), {}, basListaIds::Valores(basListaIds::Leer(strCategorias))};
}

QString clsClientes::ColumnaReferida(const QString& strid) const {
    for (const auto& [columna, referida] : ColumnasReferidasClientes)
        if (strid.trimmed().compare(QLatin1String(columna), Qt::CaseInsensitive) == 0) return QString::fromLatin1(referida);
    return strid;
}

// ---- controles y lecturas propias

QString clsClientes::getActividad(QString& strActividad, qint64& intActividad) {
    try {
        Recordset r;
        if (!strActividad.isEmpty()) {
            const QString codigo = CodigoEnteroClientes(strActividad);
            if (!codigo.isEmpty())
                r = GetRs(QStringLiteral("SELECT Nombre, AFIPActividadId, Codigo FROM AFIPActividades WHERE %1 = ? "
                                         "ORDER BY AFIPActividadId")
                                  .arg(basConexiones::CodigoComoNumero(QStringLiteral("Codigo"))) +
                              basConexiones::Limite(1),
                          {codigo});
        } else if (intActividad != 0) {
            r = GetRs(QStringLiteral("SELECT Nombre, AFIPActividadId, Codigo FROM AFIPActividades WHERE AFIPActividadId = ?"),
                      {intActividad});
        }
        if (r.IsNothing() || r.RecordCount() == 0) {
            intActividad = 0;
            strActividad.clear();
            return QString();
        }
        intActividad = r.Valor(1).toLongLong();
        strActividad = r.Valor(2).toString();
        return r.Valor(0).toString();
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.getActividad"))
}

qint64 clsClientes::getNroCtaProximo() {
    try {
        const QString elegido = ValorOpcion(QStringLiteral("RangoNroCtaCte")).trimmed();
        const RangoCuentasClientes* rango = &RangosCuentasClientes[0];
        if (!elegido.isEmpty()) {
            rango = nullptr;
            QStringList posibles;
            for (const auto& r : RangosCuentasClientes) {
                posibles << QString::fromLatin1(r.valor);
                if (elegido == QLatin1String(r.valor)) rango = &r;
            }
            if (!rango)
                throw ErrorErp(Err::FallaGeneral,
                               QStringLiteral("El rango de números de cuenta de la instalación (RangoNroCtaCte) no es válido: "
                                              "\"%1\". Valores posibles: %2")
                                   .arg(elegido, posibles.join(QStringLiteral(", "))));
        }
        Recordset r = GetRs(QStringLiteral("SELECT MAX(NroCtaCte) FROM Clientes WHERE %1").arg(QLatin1String(rango->condicion)));
        return r.Valor(0).toLongLong() + 1;
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.getNroCtaProximo"))
}

QString clsClientes::getLocalidad(QWidget* txt, const QString& codPostal) {
    try {
        const QString codigo = CodigoEnteroClientes(codPostal);
        basUsuarios::FijarObjetos({txt});
        // Un código que no es un número no encuentra nada (la búsqueda lo dice).
        basUsuarios::PG_Ayudas(QStringLiteral("SELECT Nombre, codpostal FROM Localidades WHERE %1 ORDER BY Nombre")
                                   .arg(codigo.isEmpty() ? QStringLiteral("1 = 0")
                                                         : basConexiones::CodigoComoNumero(QStringLiteral("codpostal")) +
                                                               QStringLiteral(" = ?")),
                               QStringLiteral("Localidades"), QStringLiteral("Localidad,CodPostal"),
                               QStringLiteral("nombre,codpostal"), false, QString(), false, false,
                               codigo.isEmpty() ? QVariantList{} : QVariantList{codigo});
        const QString elegida = basUsuarios::LeerDestino(txt);
        if (elegida.isEmpty()) return QString();
        SetCampos(QStringLiteral("Localidad"), elegida);
        return elegida;
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.getLocalidad"))
}

QString clsClientes::ParteRepetida(const QString& columna, const QVariant& valor, bool saltearActual) {
    const qint64 actual = saltearActual ? ClaveActual() : 0;
    Recordset r = GetRs(QStringLiteral("SELECT NroCtaCte, Nombre FROM Clientes WHERE %1 = ? AND ClienteId <> ? ORDER BY ClienteId")
                                .arg(columna) +
                            basConexiones::Limite(1),
                        {valor, actual});
    if (r.RecordCount() == 0) return QString();
    return basFunciones::detalle::TextoCelda(r.Valor(0)) + QLatin1Char('-') + r.Valor(1).toString();
}

QString clsClientes::valCuitRepetido(const QString& strcuit) {
    try {
        if (strcuit.trimmed().isEmpty()) return QString();
        return ParteRepetida(QStringLiteral("CUIT"), strcuit, true);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.valCuitRepetido"))
}

QString clsClientes::valDNIRepetido(const QString& strcuit) {
    try {
        if (strcuit.trimmed().isEmpty()) return QString();
        return ParteRepetida(QStringLiteral("NroDoc"), strcuit, false);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.valDNIRepetido"))
}

QString clsClientes::valNroCta(qint64 lngNro) {
    try {
        if (lngNro == 0) return QString();
        return ParteRepetida(QStringLiteral("NroCtaCte"), lngNro, true);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.valNroCta"))
}

Recordset clsClientes::getAsientoClienteCentro(qint64 lngClienteid) {
    try {
        const QString prefijo = PrefijoAsientoClientes(QStringLiteral("a.NroAsiento"));
        return GetRs(QStringLiteral("SELECT a.*, p.Nombre AS cuenta, s.Nombre AS seccion FROM Asientos a "
                                    "INNER JOIN PlanCuentas p ON a.CuentaContableId = p.CuentaContableId "
                                    "INNER JOIN PrefijosSecciones s ON %1 = s.PrefijoSeccionId "
                                    "WHERE a.ClienteId = ? AND %1 IN %2 AND a.Fecha = (SELECT MAX(b.Fecha) FROM Asientos b "
                                    "WHERE b.ClienteId = ? AND %3 IN %2) ORDER BY 1")
                         .arg(prefijo, SeccionesCentroClientes, PrefijoAsientoClientes(QStringLiteral("b.NroAsiento"))),
                     {lngClienteid, lngClienteid});
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.getAsientoClienteCentro"))
}

void clsClientes::getSituacionSocio(qint64 lngClienteid, QString& strTipo, QString& strEstado, int& intSemaforo) {
    try {
        Recordset socios = GetRs(QStringLiteral("SELECT s.ClienteSocioId FROM Clientes c INNER JOIN ClientesSocios s "
                                                "ON c.ClienteId = s.ClienteId WHERE c.ClienteId = ?") +
                                     basConexiones::Limite(1),
                                 {lngClienteid});
        strTipo = socios.RecordCount() > 0 ? QStringLiteral("SOCIO CON SERVICIOS SOCIALES") : QStringLiteral("SOCIO");
        // Débitos no cancelados vencidos antes de hoy, uno por tipo de comprobante y vencimiento.
        Recordset r = GetRs(QStringLiteral("SELECT DISTINCT t.TipoComprobanteId, c.calculaint, t.Fvto FROM CtaCte t "
                                           "INNER JOIN Clientes c ON t.ClienteId = c.ClienteId WHERE t.Fvto < ? AND t.DH = 1 "
                                           "AND t.Cancelado = 0 AND t.ClienteId = ? ORDER BY t.TipoComprobanteId, t.Fvto"),
                            {HoyClientes(), lngClienteid});
        if (r.RecordCount() == 0 || r.Valor(1).toBool()) {
            intSemaforo = 1;
            strEstado = QStringLiteral("El socio no registra deuda vencida");
            return;
        }
        // Un tipo de comprobante vencido en dos fechas o más: 3; si no, 2.
        intSemaforo = 2;
        QVariant tipoAnterior;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            const QVariant tipo = r.Valor(0);
            if (tipoAnterior.isValid() && tipo.toLongLong() == tipoAnterior.toLongLong()) {
                intSemaforo = 3;
                break;
            }
            tipoAnterior = tipo;
        }
        strEstado = intSemaforo == 3 ? QStringLiteral("El Socio registra deuda vencida. No aplicar descuento.")
                                     : QStringLiteral("El Socio registra deuda vencida con menos de 30 dias de atraso.");
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.getSituacionSocio"))
}
