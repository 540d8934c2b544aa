// Los archivos de cierre de las cartas de porte emitidas y recibidas: el de campos separados por ";"
// y los dos de ancho fijo del organismo (el completo y el de movimiento de granos, con el código de
// trazabilidad). Cada diseño es una lista de campos (nombre, comillas y el valor desde la fila de la
// consulta común); el renglón separado lo arma ArchivoSeparado (comillas dobladas, un ";" en un campo
// sin comillas no cabe, anchos en caracteres de la página) y el archivo lo escribe
// ArchivoFijo::Exportacion (página 1252, CR LF, reemplaza al anterior solo completo). Un valor que no
// cabe detiene todo con el campo, la carta y la parte. Las filas pasan antes por la grilla de soporte.
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "grain/ArchivosCartasPorte.h"
#include "core/sesion/basGeneral.h"
#include "core/abm/basGeneralGrilla.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/ayudas/Progreso.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "platform/ArchivoFijo.h"
#include "platform/ArchivoSeparado.h"
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <functional>

using basConexiones::GetRs;

namespace {

using ArchivoFijo::Ceros;

// ---------------------------------------------------------------- la fila de la consulta

const QString CierreColumnas = QStringLiteral(
    "c.CartaPorteId, c.TipoCartaPorte, c.Prefijo, c.Nro, c.FEmision, c.Fvto, c.FDescarga, c.PesoNetoCarga, c.PesoNetoDescarga, "
    "c.Kgnetosaplic, c.KGEstimados, c.Tarifa, c.conforme, c.CAU, c.ChoferId, c.KMRecorrer, c.Cosecha, c.CEE, c.CTG, "
    "c.ONCCAEspecieId, c.Tipo AS TipoGrano, "
    "r.CUIT AS RemCuit, r.Nombre AS RemNombre, r.NroCtaCte AS RemCta, r.ONCCADomicilioId AS RemDomicilio, "
    "r.ONCCAClasificacionId AS RemClasif, r.AFIPResponsableId AS RemIva, r.ONCCANroOperador AS RemOperador, "
    "df.CalleRuta AS DFCalle, df.Nro AS DFNro, df.CodPostal AS DFCodPostal, df.NroEstablecimiento AS DFEstab, "
    "dfl.ONCCAProvinciaId AS DFProv, dfl.ONCCAPartidoId AS DFPar, dfl.ONCCALocalidadId AS DFLoc, "
    "o1.CUIT AS O1Cuit, o1.Nombre AS O1Nombre, o1.NroCtaCte AS O1Cta, o2.CUIT AS O2Cuit, o2.Nombre AS O2Nombre, "
    "k.CUIT AS CorCuit, k.Nombre AS CorNombre, e.CUIT AS EntCuit, e.Nombre AS EntNombre, "
    "d.CUIT AS DesCuit, d.Nombre AS DesNombre, d.AFIPResponsableId AS DesIva, d.ONCCAClasificacionId AS DesClasif, "
    "t.ClienteId AS TraId, t.CUIT AS TraCuit, t.Nombre AS TraNombre, t.AFIPResponsableId AS TraIva, "
    "tf.CalleRuta AS TFCalle, tf.Nro AS TFNro, tfl.ONCCAProvinciaId AS TFProv, tfl.ONCCALocalidadId AS TFLoc, "
    "ch.ClienteId AS ChoId, ch.CUIT AS ChoCuit, ch.Nombre AS ChoNombre, ct.NroContrato, "
    "dc.NroEstablecimiento AS DCEstab, dc.cuit AS DCCuit, dcl.ONCCAProvinciaId AS DCProv, dcl.ONCCAPartidoId AS DCPar, "
    "dcl.ONCCALocalidadId AS DCLoc, pc.NroEstablecimiento AS PCEstab, pcl.ONCCAProvinciaId AS PCProv, "
    "pcl.ONCCAPartidoId AS PCPar, pcl.ONCCALocalidadId AS PCLoc, cam.ChasisDominio, cam.AcopladoDominio, "
    "cam.CUIL AS CamCuil, cam.ChoferNombre AS CamChofer, pl.NroEstablecimiento AS PLEstab");

// El domicilio fiscal de una parte: su primer lugar marcado como tal.
QString CierreFiscal(const QString& alias, const QString& parte) {
    // The MIN subquery picks one ClienteCampoId per party, so a party with several fiscal places
    // still joins one row and the carta isn't repeated in the file. Both arguments go into the SQL
    // as plain text, so they must be an alias and a column expression written in the code.
    return QStringLiteral("LEFT JOIN ClientesCampos %1 ON %1.ClienteCampoId = (SELECT MIN(x.ClienteCampoId) FROM ClientesCampos x "
                          "WHERE x.ClienteId = %2 AND x.EsDomicilioFiscal <> 0) ")
        .arg(alias, parte);
}

// The joins are LEFT so that a carta without a corredor, camión or contrato still gives a row,
// with nulls in those columns; CierreParte and CierreCuitOCeros rely on those nulls. The aliases
// must match the ones in CierreColumnas, and a localidad join has to follow the campo join it
// reads from (dfl after df, tfl after tf).
const QString& CierreDesde() {
    // Built on the first call and kept, so later calls return the same text by reference.
    static const QString f = QStringLiteral("FROM CartasPorte c "
                                            "LEFT JOIN Clientes r ON r.ClienteId = c.RemitenteId "
                                            "LEFT JOIN Clientes o1 ON o1.ClienteId = c.CtaOrden1Id "
                                            "LEFT JOIN Clientes o2 ON o2.ClienteId = c.CtaOrden2Id "
                                            "LEFT JOIN Clientes k ON k.ClienteId = c.CorredorId "
                                            "LEFT JOIN Clientes e ON e.ClienteId = c.EntregadorId "
                                            "LEFT JOIN Clientes d ON d.ClienteId = c.DestinatarioId "
                                            "LEFT JOIN Clientes t ON t.ClienteId = c.TransportistaId "
                                            "LEFT JOIN Clientes ch ON ch.ClienteId = c.ChoferId ") +
                             CierreFiscal(QStringLiteral("df"), QStringLiteral("c.RemitenteId")) +
                             QStringLiteral("LEFT JOIN ONCCALocalidades dfl ON dfl.ONCCALocalidadId = df.ONCCALocalidadId ") +
                             CierreFiscal(QStringLiteral("tf"), QStringLiteral("c.TransportistaId")) +
                             QStringLiteral("LEFT JOIN ONCCALocalidades tfl ON tfl.ONCCALocalidadId = tf.ONCCALocalidadId "
                                            "LEFT JOIN Contratos ct ON ct.ContratoId = c.ContratoId "
                                            "LEFT JOIN ClientesCampos dc ON dc.ClienteCampoId = c.DestCampoId "
                                            "LEFT JOIN ONCCALocalidades dcl ON dcl.ONCCALocalidadId = dc.ONCCALocalidadId "
                                            "LEFT JOIN ClientesCampos pc ON pc.ClienteCampoId = c.ProcedCampoId "
                                            "LEFT JOIN ONCCALocalidades pcl ON pcl.ONCCALocalidadId = pc.ONCCALocalidadId "
                                            "LEFT JOIN ClientesCamiones cam ON cam.ClienteCamionId = c.ClienteCamionId "
                                            "LEFT JOIN ClientesCampos pl ON pl.ClienteCampoId = c.PlantaId ");
    return f;
}

/// Una fila de la consulta con sus columnas por nombre (los índices se buscan una vez).
class CierreFila {
public:
    // Build it once per recordset, not once per row: the index map depends on the columns alone,
    // and the values are read from wherever the cursor stands.
    explicit CierreFila(const Recordset& rs) : rs_(rs) {
        // Names are stored in lower case and V lowers the name it is asked for, so the case used
        // in the SELECT and in the layouts need not agree.
        for (int i = 0; i < rs.FieldCount(); ++i) indices_.insert(rs.Info(i).Name.toLower(), i);
    }
    // Reads the current row of the recordset. The other readers of this class go through here, so
    // a name that isn't in CierreColumnas stops the export with a message instead of leaving a
    // blank field.
    QVariant V(const char* columna) const {
        const auto it = indices_.constFind(QString::fromLatin1(columna).toLower());
        if (it == indices_.constEnd()) throw ErrorErp::Negocio(QStringLiteral("Falta la columna %1").arg(QLatin1String(columna)));
        return rs_.Valor(*it);
    }
    /// El texto sin blancos a la derecha (vacío si no hay valor).
    QString T(const char* columna) const {
        // A null gives an empty text, so callers that must tell a missing party from one with a
        // blank name ask V(...).isNull() and not T.
        const QVariant v = V(columna);
        if (v.isNull()) return QString();
        // Date columns come out as dd/MM/yyyy here; CierreFecha is the one that writes them
        // without separators.
        QString t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
        while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
        // Blanks on the left are kept. Fields that go to a zero-filled code or are compared with a
        // constant call trimmed() themselves.
        return t;
    }
    // True for null, for empty text and for text made of blanks. A stored zero is not empty, which
    // is why CierreKilosCarga tests zero separately.
    bool Vacio(const char* columna) const { return T(columna).trimmed().isEmpty(); }
    // Integer division drops the decimals and doesn't round: 12.9 gives 12.
    qint64 Entero(const char* columna) const { return Importe::Desde(V(columna)).Diezmilesimos() / Importe::Escala; }
    Importe Monto(const char* columna) const {
        const QVariant v = V(columna);
        // Null and blank both become zero, so after this call a missing amount can't be told from
        // a real zero. Callers that need the difference ask Vacio first.
        return v.isNull() || v.toString().trimmed().isEmpty() ? Importe() : Importe::Desde(v);
    }
    /// "0001-00000345", el número de la carta en los mensajes.
    QString Numero() const { return basCartasPorte::NumeroTexto(V("Prefijo"), V("Nro")); }

private:
    // A reference, not a copy: the recordset must outlive this object, and moving its cursor
    // changes what the readers return. CierreEscribir uses that to walk the rows with a single
    // CierreFila.
    const Recordset& rs_;
    // Column name in lower case to its position in the recordset.
    QHash<QString, int> indices_;
};

// ---------------------------------------------------------------- reglas de los campos

/// El código con ceros a la izquierda; vacío, todo ceros.
QString CierreCod(const CierreFila& f, const char* columna, int ancho, const QString& campo) {
    // Text codes are used as stored, trimmed; other types pass through Entero so that no decimals
    // reach the file. A numeric 7 at width 3 gives "007". `campo` is the name reported when the
    // code does not fit the width.
    const QVariant v = f.V(columna);
    if (v.isNull()) return Ceros(QString(), ancho, campo);
    const QString t = v.typeId() == QMetaType::QString ? f.T(columna).trimmed() : QString::number(f.Entero(columna));
    return Ceros(t, ancho, campo);
}
/// "Prefijo (4) y número (8)".
QString CierreNro(const CierreFila& f) {
    // Prefijo 1 and Nro 345 give "000100000345", twelve digits with no hyphen, unlike the form
    // Numero() uses in messages.
    return Ceros(f.Entero("Prefijo"), 4, QStringLiteral("Prefijo")) + Ceros(f.Entero("Nro"), 8, QStringLiteral("Nro"));
}
// "99-99999999-9" becomes "99999999999". Nothing is padded or checked here, so an empty CUIT stays
// empty; the zeros for a missing party are put by CierreCuitOCeros.
QString CierreCuit(const QString& cuit) { return QString(cuit).remove(QLatin1Char('-')).trimmed(); }
/// El CUIT de la parte o once ceros si no hay parte (o, con `tambienGenerico`, si es el genérico).
QString CierreCuitOCeros(const CierreFila& f, const char* columna, const char* nombre, bool tambienGenerico = false) {
    // The hyphens are still in the text at this point, and the comparison with the generic CUIT
    // below needs them, so CierreCuit is applied last.
    const QString c = f.T(columna).trimmed();
    // The party counts as present if its name isn't null or its CUIT has text, so one of the two
    // columns is enough.
    const bool hayParte = !f.V(nombre).isNull() || !c.isEmpty();
    if (!hayParte || (tambienGenerico && c == QLatin1String("99-99999999-9"))) return QStringLiteral("00000000000");
    return CierreCuit(c);
}
/// Completado con blancos hasta `ancho` caracteres del archivo, sin cortar (el campo separado).
QString CierreLleno(const QString& texto, int ancho) {
    // Trailing blanks are removed before filling so that they don't count against the width: a
    // name of 45 characters stored with 10 blanks behind it still fits in 50.
    QString t = texto;
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    // A text longer than `ancho` is not shortened here, unlike in CierreTexto.
    return ArchivoSeparado::Rellenar(t, ancho);
}
/// Completado con blancos y cortado a `ancho` (el de ancho fijo).
QString CierreTexto(const QString& texto, int ancho) {
    // Same trimming as in CierreLleno; the difference is that the excess is then cut, because in a
    // fixed-width line one extra character would shift the fields after it.
    QString t = texto;
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    return ArchivoFijo::Blancos(t, ancho);
}
/// El nombre de la parte o "NO INTERVIENE".
QString CierreParte(const CierreFila& f, const char* nombre) {
    // The null comes from the LEFT JOIN finding no client. A client whose name is blank gives an
    // empty text and not the legend.
    return f.V(nombre).isNull() ? QStringLiteral("NO INTERVIENE") : f.T(nombre);
}
/// El importe "######0.00" con ceros a la izquierda hasta `ancho`.
QString CierreImporte(const Importe& i, int ancho, const QString& campo) {
    // Rounding comes first because the division by 100, which turns ten-thousandths into cents,
    // would otherwise just cut. 1234.567 becomes 1234.57, then 123457 cents, and at width 11 it is
    // written "00001234.57".
    return ArchivoFijo::ImporteConComa(i.Redondear(2).Diezmilesimos() / 100, ancho, QLatin1Char('.'), campo);
}
/// Los kilos con su parte entera a la derecha de 10 y ".00".
QString CierreKilos10(const Importe& kilos) {
    // The decimals are dropped, not rounded, and ".00" is a constant: 1250.75 kilos give six
    // blanks, "1250" and ".00", 13 characters in all.
    return QString::number(kilos.Diezmilesimos() / Importe::Escala).rightJustified(10, QLatin1Char(' ')) + QStringLiteral(".00");
}
// Writes day, month and four-digit year with no separators, 8 characters; a null date gives an
// empty text.
QString CierreFecha(const CierreFila& f, const char* columna) {
    const QVariant v = f.V(columna);
    return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("ddMMyyyy"));
}
/// Un número sin ceros de más ("1250.5", "0").
QString CierreNumero(const Importe& i) {
    // The loop runs while there is still a point, which protects the zeros of the whole part:
    // "100.0000" loses its four zeros and then the point, and stops at "100".
    QString t = i.Texto(4);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    // Once the decimals are gone a zero could keep its minus sign, so it is removed.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}
/// La condición de IVA con el 6 como `en`.
QString CierreIva(const CierreFila& f, const char* columna, int en) {
    // The replacement depends on the field: callers pass 5 for destinatario and transportista, and
    // 3 for the remitente of the full received layout. Other values go out as stored.
    const QString t = f.T(columna).trimmed();
    return t == QLatin1String("6") ? QString::number(en) : t;
}
/// El nombre de la cuenta de orden con su marca (" 1" / " 2" cuando la primera cuenta de orden es la 0).
QString CierreOrden(const CierreFila& f, const char* nombre, const char* sufijo) {
    // The test looks at the first cuenta de orden even when the name being written is that of the
    // second, so both fields are marked or unmarked together. The two blanks of the unmarked case
    // are trimmed again by CierreLleno and CierreTexto.
    const bool sinIntermediario = f.Entero("O1Cta") == basCartasPorte::CuentaSinIntermediario;
    return f.T(nombre) + (sinIntermediario ? QString::fromLatin1(sufijo) : QStringLiteral("  "));
}
/// Los kilos netos de la carga, o los de la descarga cuando la carga está vacía (o en cero).
Importe CierreKilosCarga(const CierreFila& f, bool ceroEsVacio) {
    // `ceroEsVacio` decides what a stored zero means. With carga 0 and descarga 28000, true gives
    // 28000 and false gives 0; with carga null both give 28000.
    const Importe carga = f.Monto("PesoNetoCarga");
    const bool vacia = f.Vacio("PesoNetoCarga") || (ceroEsVacio && carga.EsCero());
    return vacia ? f.Monto("PesoNetoDescarga") : carga;
}
/// Los kilos aplicados, o los netos de la carga cuando no hay.
Importe CierreKilosDescarga(const CierreFila& f) { return f.Vacio("Kgnetosaplic") ? f.Monto("PesoNetoCarga") : f.Monto("Kgnetosaplic"); }
/// El número de establecimiento (solo cifras) con ceros a la izquierda hasta `ancho`.
QString CierreEstab(const QString& nro, int ancho, const QString& campo) { return ArchivoFijo::Digitos(nro.trimmed(), ancho, campo); }
/// El número de establecimiento fijo de la instalación (vacío sin la opción).
QString CierreEstabFijo() { return ValorOpcion(QStringLiteral("InstEstablecimientoFijo")).trimmed(); }
/// El código de trazabilidad: sin puntos, comas, saltos de línea ni "FC", sus últimas 8 cifras.
QString CierreCtg(const QString& ctg) {
    // "FC12.345.678" loses "FC" and the points and gives "12345678"; a longer code keeps its right
    // end.
    QString t = ctg;
    // The separators have to go before the cut to 8, or they would take the place of digits.
    t.remove(QLatin1Char('.')).remove(QLatin1Char(',')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QStringLiteral("FC"));
    t = t.trimmed().right(8);
    // Short codes are filled on the left: "12345" gives "00012345", and an empty one gives eight
    // zeros.
    return t.rightJustified(8, QLatin1Char('0'));
}
/// El CUIT del chofer: el del camión si la carta no nombra chofer, si no el del chofer.
QString CierreCuil(const CierreFila& f) {
    // Null and 0 both mean that the carta names no chofer. CierreChofer makes the same test, and
    // the two must change together so that the CUIL and the name in a line belong to the same
    // person.
    return CierreCuit(f.V("ChoferId").isNull() || f.Entero("ChoferId") == 0 ? f.T("CamCuil") : f.T("ChoCuit"));
}
// The name that goes with CierreCuil, chosen with the same condition.
QString CierreChofer(const CierreFila& f) {
    return f.V("ChoferId").isNull() || f.Entero("ChoferId") == 0 ? f.T("CamChofer") : f.T("ChoNombre");
}
// The remitente is the company itself when its account is CuentaEmpresa. In the received layouts
// this is what sets TipoCP to "2" instead of "1".
bool CierreRemitentePropio(const CierreFila& f) { return f.Entero("RemCta") == basCartasPorte::CuentaEmpresa; }

// ---------------------------------------------------------------- los diseños

struct CierreCampo {
    // Besides being the grid heading and the field named in errors, this text is matched by
    // CierreLinea and CierreParteDelCampo to find the party to blame, so renaming a field can
    // change that message. It may be repeated: "Calle" and "Nro" appear twice in some layouts.
    QString nombre;
    // Read for the separated file alone; the fixed-width ones have no quotes.
    bool comillas = false;
    // Called once per row with the cursor already on it. It may throw ArchivoFijo::Error when the
    // value doesn't fit, and CierreLinea adds the carta and the party to that error.
    std::function<QString(const CierreFila&)> valor;
};
using CierreDiseno = QList<CierreCampo>;

// Short form for a layout entry whose value depends on the row.
CierreCampo CC(const char* nombre, std::function<QString(const CierreFila&)> v, bool comillas = false) {
    return CierreCampo{QString::fromLatin1(nombre), comillas, std::move(v)};
}
// An entry whose value is the same in every row. The text is captured by value, so the entry owns
// it and doesn't depend on the argument.
CierreCampo CFijo(const char* nombre, const char* texto, bool comillas = false) {
    const QString t = QString::fromLatin1(texto);
    return CC(nombre, [t](const CierreFila&) { return t; }, comillas);
}

/// El archivo separado por ";": emitidas o recibidas.
CierreDiseno CierreSeparado(bool recibidas, const QString& plantaUno) {
    Q_UNUSED(plantaUno);
    // The order in which the entries are added is the order of the fields in the line, and also of
    // the grid columns. Inserting or moving one changes the file format.
    CierreDiseno d;
    // Emitted cartas write the stored type; received ones write "2" or "1" according to who the
    // remitente is.
    d << CC("TipoCP", [recibidas](const CierreFila& f) {
        return recibidas ? (CierreRemitentePropio(f) ? QStringLiteral("2") : QStringLiteral("1")) : f.T("TipoCartaPorte");
    });
    d << CC("Nro", CierreNro);
    // The two files differ in width, 5 for received and 6 for emitted, and just the received one
    // falls back to the fixed establishment of the option.
    d << CC("NroEstablecimiento", [recibidas](const CierreFila& f) {
        QString n = f.T("DFEstab").trimmed();
        if (recibidas && n.isEmpty()) n = CierreEstabFijo();
        return CierreEstab(n, recibidas ? 5 : 6, QStringLiteral("NroEstablecimiento"));
    });
    d << CFijo("TipoTransp", "1");
    d << CC("CUIT", [](const CierreFila& f) { return CierreCuit(f.T("RemCuit")); });
    d << CC("Remitente", [](const CierreFila& f) { return CierreLleno(f.T("RemNombre"), 50); }, true);
    d << CC("ONCCADomicilioId", [](const CierreFila& f) { return f.T("RemDomicilio"); });
    d << CC("Calle", [recibidas](const CierreFila& f) {
        // The street is tested without blanks but written as stored, so only a truly empty one is
        // replaced.
        const QString c = f.T("DFCalle");
        return CierreLleno(recibidas && c.trimmed().isEmpty() ? QStringLiteral("ZONA RURAL") : c, 35);
    }, true);
    d << CC("Nro", [recibidas](const CierreFila& f) {
        if (!recibidas) return f.T("DFNro") + QStringLiteral(".00");
        if (f.Vacio("DFNro")) return QStringLiteral("  0.00");
        // Filled on the left to three places before the decimals: "45" gives one blank and
        // "45.00", the same six characters as the "  0.00" used when there is no number.
        return f.T("DFNro").trimmed().rightJustified(3, QLatin1Char(' ')) + QStringLiteral(".00");
    });
    d << CFijo("Piso", "000  ", true);
    d << CFijo("Dpto", "   ", true);
    d << CC("ONCCAClasificacionid", [](const CierreFila& f) { return f.T("RemClasif"); });
    // With a postal code of four characters the four added blanks make eight, the same length as
    // the blank field of a received carta without code.
    d << CC("CodPostal", [recibidas](const CierreFila& f) {
        if (recibidas && f.Vacio("DFCodPostal")) return QString(8, QLatin1Char(' '));
        return f.T("DFCodPostal") + QStringLiteral("    ");
    }, true);
    // Makes the value function for the three codes of the fiscal address. The inner function
    // copies what it captures, since it runs long after this one has returned; the `const char*`
    // arguments are string literals, which last the whole program.
    const auto lugar = [recibidas](const char* col, int ancho, const char* campo) {
        return [recibidas, col, ancho, campo](const CierreFila& f) {
            // The test is on the locality for the three fields, so without it province, partido
            // and locality go blank together. Emitted cartas go on to CierreCod, which writes
            // zeros for a null.
            if (recibidas && f.Vacio("DFLoc")) return QString(ancho, QLatin1Char(' '));
            return CierreCod(f, col, ancho, QString::fromLatin1(campo));
        };
    };
    d << CC("RemProv", lugar("DFProv", 3, "RemProv"));
    d << CC("RemPar", lugar("DFPar", 5, "RemPar"));
    d << CC("RemLoc", lugar("DFLoc", 5, "RemLoc"));
    d << CC("AFIPResponsableId", [](const CierreFila& f) { return f.T("RemIva"); });
    d << CC("ONCCANroOperador", [](const CierreFila& f) { return CierreCod(f, "RemOperador", 10, QStringLiteral("ONCCANroOperador")); });
    // Here the generic CUIT goes out as its digits and a missing party leaves the field empty; the
    // fixed-width layouts write eleven zeros in both cases.
    d << CC("CO1Cuit", [](const CierreFila& f) { return CierreCuit(f.T("O1Cuit")); });
    d << CC("CO1Nombre", [](const CierreFila& f) { return CierreLleno(CierreOrden(f, "O1Nombre", " 1"), 50); }, true);
    d << CC("CO2Cuit", [](const CierreFila& f) { return CierreCuit(f.T("O2Cuit")); });
    d << CC("CO2Nombre", [recibidas](const CierreFila& f) { return CierreLleno(CierreOrden(f, "O2Nombre", recibidas ? " 1" : " 2"), 50); },
            true);
    d << CC("Cereal", [](const CierreFila& f) { return CierreCod(f, "ONCCAEspecieId", 3, QStringLiteral("Cereal")); });
    d << CFijo("Variedad", "0");
    d << CC("Tipo", [](const CierreFila& f) { return CierreCod(f, "TipoGrano", 2, QStringLiteral("Tipo")); });
    d << CC("NroContrato", [](const CierreFila& f) { return CierreLleno(f.T("NroContrato"), 20); }, true);
    // Received cartas reduce the value to a flag: zero or empty gives "2", anything else "1".
    // Emitted ones write the stored number without trailing zeros.
    d << CC("Conforme", [recibidas](const CierreFila& f) {
        if (recibidas) return f.Monto("conforme").EsCero() ? QStringLiteral("2") : QStringLiteral("1");
        return CierreNumero(f.Monto("conforme"));
    });
    d << CC("ProcProv", [](const CierreFila& f) { return CierreCod(f, "PCProv", 3, QStringLiteral("ProcProv")); });
    d << CC("ProcPar", [](const CierreFila& f) { return CierreCod(f, "PCPar", 5, QStringLiteral("ProcPar")); });
    d << CC("DestProv", [](const CierreFila& f) { return CierreCod(f, "DCProv", 3, QStringLiteral("DestProv")); });
    d << CC("DesPar", [](const CierreFila& f) { return CierreCod(f, "DCPar", 5, QStringLiteral("DesPar")); });
    d << CC("FCarga", [](const CierreFila& f) { return CierreFecha(f, "FEmision"); });
    d << CFijo("Pesado", "1");
    // With `ceroEsVacio` false, a received carta takes the unloaded kilos when the loaded ones are
    // missing, but a stored zero is respected. Emitted cartas have no fallback and an empty weight
    // is written as 0.
    d << CC("PesoNetoCarga", [recibidas](const CierreFila& f) {
        return CierreKilos10(recibidas ? CierreKilosCarga(f, false) : f.Monto("PesoNetoCarga"));
    });
    d << CC("CUITCorredor", [](const CierreFila& f) { return CierreCuitOCeros(f, "CorCuit", "CorNombre"); });
    d << CC("Corredor", [](const CierreFila& f) { return CierreLleno(CierreParte(f, "CorNombre"), 50); }, true);
    d << CC("CUITEntregador", [](const CierreFila& f) { return CierreCuitOCeros(f, "EntCuit", "EntNombre"); });
    d << CC("Entregador", [](const CierreFila& f) { return CierreLleno(CierreParte(f, "EntNombre"), 50); }, true);
    d << CC("CUITDestinatario", [](const CierreFila& f) { return CierreCuitOCeros(f, "DesCuit", "DesNombre"); });
    d << CC("Destinatario", [](const CierreFila& f) { return CierreLleno(CierreParte(f, "DesNombre"), 50); }, true);
    d << CC("DestIVA", [](const CierreFila& f) { return CierreIva(f, "DesIva", 5); });
    // These two fields exist just in the emitted file, so from here on the positions differ
    // between the two.
    if (!recibidas) {
        d << CFijo("TipoDestino", "1");
        d << CFijo("CodigoPais", "1");
    }
    d << CC("CUITTransportista", [](const CierreFila& f) { return CierreCuitOCeros(f, "TraCuit", "TraNombre"); });
    // The last argument is the quotes: in the received file this name goes unquoted, so a ";"
    // inside it stops the export, while in the emitted one it is accepted.
    d << CC("Transportista", [](const CierreFila& f) { return CierreLleno(CierreParte(f, "TraNombre"), 50); }, !recibidas);
    d << CC("TranspIVA", [](const CierreFila& f) { return CierreIva(f, "TraIva", 5); });
    d << CC("Calle", [](const CierreFila& f) {
        // La calle y el número juntos, con el lugar de un blanco entre ellos contado en los 35
        // (medidos en la forma del archivo).
        const QString calle = ArchivoFijo::Texto(f.T("TFCalle")), nro = ArchivoFijo::Texto(f.T("TFNro").trimmed());
        // A street of 10 characters and a number of 3 count as 14, so 21 blanks are added and the
        // field has 34 characters, since the blank between them is counted but not written. When
        // the count passes 35, qMax leaves the filling at zero and the text goes out whole.
        const int usados = int((calle + QLatin1Char(' ') + nro).size());
        return calle + nro + QString(qMax(0, 35 - usados), QLatin1Char(' '));
    }, !recibidas);
    // Quoted in the received file and not in the emitted one, the reverse of the transportista
    // fields around it.
    d << CC("TranspProv", [](const CierreFila& f) { return CierreCod(f, "TFProv", 3, QStringLiteral("TranspProv")); }, recibidas);
    d << CC("transpLoc", [](const CierreFila& f) { return CierreCod(f, "TFLoc", 5, QStringLiteral("transpLoc")); });
    d << CC("Chasis", [](const CierreFila& f) { return CierreLleno(f.T("ChasisDominio"), 11); }, !recibidas);
    d << CC("Acoplado", [](const CierreFila& f) { return CierreLleno(f.T("AcopladoDominio"), 11); }, !recibidas);
    d << CC("Tarifa", [](const CierreFila& f) { return CierreNumero(f.Monto("Tarifa")); });
    d << CC("CUIL", CierreCuil);
    d << CC("Chofer", [](const CierreFila& f) { return CierreLleno(CierreChofer(f), 50); }, true);
    // The delivery date and the unloaded weight are added for received cartas alone, before the
    // CAU.
    if (recibidas) {
        // Goes through T, so this date carries slashes (dd/MM/yyyy), unlike FCarga and FVto in the
        // same line.
        d << CC("FEntrega", [](const CierreFila& f) { return f.V("FEmision").isNull() ? QString() : f.T("FEmision"); });
        // The reverse fallback of PesoNetoCarga: the unloaded kilos, or the loaded ones when those
        // are empty. A stored zero is kept.
        d << CC("PesoNetoDESCarga", [](const CierreFila& f) {
            return CierreKilos10(f.Vacio("PesoNetoDescarga") ? f.Monto("PesoNetoCarga") : f.Monto("PesoNetoDescarga"));
        });
    }
    // Longer codes are cut to their first 14 characters; shorter ones are not filled.
    d << CC("CAU", [](const CierreFila& f) { return f.T("CAU").left(14); });
    d << CC("FVto", [](const CierreFila& f) { return CierreFecha(f, "Fvto"); }, recibidas);
    return d;
}

/// El diseño completo del organismo, de ancho fijo.
CierreDiseno CierreCompleto(bool recibidas, const QString& plantaUno) {
    // The lines of this layout are joined with no separator, so a field is found by its position
    // alone: a change of width in one entry moves the ones after it.
    CierreDiseno d;
    d << CC("TipoCP", [recibidas](const CierreFila& f) {
        return recibidas ? (CierreRemitentePropio(f) ? QStringLiteral("2") : QStringLiteral("1")) : f.T("TipoCartaPorte");
    });
    d << CC("Nro", CierreNro);
    // The first number found wins: the planta of the carta, then the fiscal address, then a
    // default, which is planta 1 for received cartas and the fixed option for emitted ones.
    d << CC("NroEstablecimiento", [recibidas, plantaUno](const CierreFila& f) {
        const QString planta = f.T("PLEstab").trimmed(), fiscal = f.T("DFEstab").trimmed();
        const QString campo = QStringLiteral("NroEstablecimiento");
        if (recibidas) {
            // Received cartas cut the planta number to 6 before checking it, so a longer one loses
            // its end. In the emitted branch it isn't cut, and one that passes 6 stops the export.
            if (!planta.isEmpty()) return CierreEstab(planta.left(6), 6, campo);
            return CierreEstab(fiscal.isEmpty() ? plantaUno.left(6) : fiscal, 6, campo);
        }
        if (!planta.isEmpty()) return CierreEstab(planta, 6, campo);
        return CierreEstab(fiscal.isEmpty() ? CierreEstabFijo() : fiscal, 6, campo);
    });
    d << CFijo("TipoTransp", "1");
    d << CC("CUIT", [](const CierreFila& f) { return CierreCuit(f.T("RemCuit")); });
    d << CC("Remitente", [](const CierreFila& f) { return CierreTexto(f.T("RemNombre"), 50); });
    // A received carta without a domicilio code writes "0" so that the position isn't lost.
    d << CC("ONCCADomicilioId", [recibidas](const CierreFila& f) {
        return recibidas && f.Vacio("RemDomicilio") ? QStringLiteral("0") : f.T("RemDomicilio");
    });
    d << CC("Calle", [recibidas](const CierreFila& f) {
        const QString c = f.T("DFCalle");
        return CierreTexto(recibidas && c.trimmed().isEmpty() ? QStringLiteral("ZONA RURAL") : c, 35);
    });
    // The street number is written as an amount: 450 gives "00450.00".
    d << CC("Nro", [](const CierreFila& f) { return CierreImporte(f.Monto("DFNro"), 8, QStringLiteral("Nro")); });
    d << CFijo("Piso", recibidas ? "000  " : "     ");
    d << CFijo("Dpto", "   ");
    // The column title changes with the direction, but the value is the same.
    d << CFijo(recibidas ? "CLASIF" : "ROL", "2");
    d << CC("CodPostal", [recibidas](const CierreFila& f) {
        // The blanks for a received carta match the length of a four-character code plus the four
        // blanks added below.
        if (f.Vacio("DFCodPostal")) return recibidas ? QString(8, QLatin1Char(' ')) : QStringLiteral("0    ");
        return f.T("DFCodPostal") + QStringLiteral("    ");
    });
    // Unlike the helper of the separated layout, this one tests the very column it writes, so
    // partido and locality go blank independently. The width is 5 in both.
    const auto lugar = [recibidas](const char* col, const char* campo) {
        return [recibidas, col, campo](const CierreFila& f) {
            if (recibidas && f.Vacio(col)) return QString(5, QLatin1Char(' '));
            return CierreCod(f, col, 5, QString::fromLatin1(campo));
        };
    };
    d << CC("RemPar", lugar("DFPar", "RemPar"));
    d << CC("RemLoc", lugar("DFLoc", "RemLoc"));
    // The 6 becomes 3 here, while destinatario and transportista turn it into 5.
    d << CC("AFIPResponsableId", [recibidas](const CierreFila& f) { return recibidas ? CierreIva(f, "RemIva", 3) : f.T("RemIva"); });
    d << CC("ONCCANroOperador", [](const CierreFila& f) { return CierreCod(f, "RemOperador", 10, QStringLiteral("ONCCANroOperador")); });
    // The final `true` makes the generic CUIT count as no party, so it is written as eleven zeros.
    // Corredor, entregador, destinatario and transportista don't ask for that and would write its
    // digits.
    d << CC("CO1Cuit", [](const CierreFila& f) { return CierreCuitOCeros(f, "O1Cuit", "O1Nombre", true); });
    d << CC("CO1Nombre", [](const CierreFila& f) { return CierreTexto(CierreOrden(f, "O1Nombre", " 1"), 50); });
    d << CC("CO2Cuit", [](const CierreFila& f) { return CierreCuitOCeros(f, "O2Cuit", "O2Nombre", true); });
    d << CC("CO2Nombre", [recibidas](const CierreFila& f) { return CierreTexto(CierreOrden(f, "O2Nombre", recibidas ? " 1" : " 2"), 50); });
    d << CC("Cereal", [](const CierreFila& f) { return CierreCod(f, "ONCCAEspecieId", 3, QStringLiteral("Cereal")); });
    d << CFijo("Variedad", "0");
    d << CC("Tipo", [](const CierreFila& f) { return CierreCod(f, "TipoGrano", 2, QStringLiteral("Tipo")); });
    d << CC("NroContrato", [](const CierreFila& f) { return CierreTexto(f.T("NroContrato"), 20); });
    d << CC("Conforme", [recibidas](const CierreFila& f) {
        if (recibidas) return f.Monto("conforme").EsCero() ? QStringLiteral("2") : QStringLiteral("1");
        return CierreNumero(f.Monto("conforme"));
    });
    d << CC("ProcPar", [](const CierreFila& f) { return CierreCod(f, "PCPar", 5, QStringLiteral("ProcPar")); });
    d << CC("ProcLoc", [](const CierreFila& f) { return CierreCod(f, "PCLoc", 5, QStringLiteral("ProcLoc")); });
    d << CC("DesPar", [](const CierreFila& f) { return CierreCod(f, "DCPar", 5, QStringLiteral("DesPar")); });
    d << CC("DesLoc", [](const CierreFila& f) { return CierreCod(f, "DCLoc", 5, QStringLiteral("DesLoc")); });
    d << CC("FCarga", [](const CierreFila& f) { return CierreFecha(f, "FEmision"); });
    d << CFijo("Pesado", "1");
    // Here a loaded weight of zero counts as missing and the unloaded one is used. The result is
    // rounded to two decimals and filled with zeros, where the separated file drops the decimals.
    d << CC("PesoNetoCarga", [](const CierreFila& f) { return CierreImporte(CierreKilosCarga(f, true), 11, QStringLiteral("PesoNetoCarga")); });
    d << CC("CUITCorredor", [](const CierreFila& f) { return CierreCuitOCeros(f, "CorCuit", "CorNombre"); });
    // The widths of the names are not uniform: 30 for corredor, destinatario and transportista, 50
    // for entregador, remitente and chofer.
    d << CC("Corredor", [](const CierreFila& f) { return CierreTexto(CierreParte(f, "CorNombre"), 30); });
    d << CC("CUITEntregador", [](const CierreFila& f) { return CierreCuitOCeros(f, "EntCuit", "EntNombre"); });
    d << CC("Entregador", [](const CierreFila& f) { return CierreTexto(CierreParte(f, "EntNombre"), 50); });
    d << CC("CUITDestinatario", [](const CierreFila& f) { return CierreCuitOCeros(f, "DesCuit", "DesNombre"); });
    d << CC("Destinatario", [](const CierreFila& f) { return CierreTexto(CierreParte(f, "DesNombre"), 30); });
    d << CC("DestIVA", [](const CierreFila& f) { return CierreIva(f, "DesIva", 5); });
    if (!recibidas) {
        d << CFijo("TipoDestino", "1");
        d << CFijo("Pais", "1");
    }
    d << CC("CUITTransportista", [](const CierreFila& f) { return CierreCuitOCeros(f, "TraCuit", "TraNombre"); });
    // El nombre del transportista, 30 de ancho en los dos archivos (haya o no transportista).
    d << CC("Transportista", [](const CierreFila& f) { return CierreTexto(CierreParte(f, "TraNombre"), 30); });
    d << CC("TranspIVA", [](const CierreFila& f) { return CierreIva(f, "TraIva", 5); });
    // Street and number are joined with no blank and cut as one text of 70, so a very long street
    // pushes out the number first.
    d << CC("Calle", [](const CierreFila& f) { return CierreTexto(f.T("TFCalle") + f.T("TFNro").trimmed(), 70); });
    d << CC("transpLoc", [](const CierreFila& f) { return CierreCod(f, "TFLoc", 5, QStringLiteral("transpLoc")); });
    d << CC("Chasis", [](const CierreFila& f) { return CierreTexto(f.T("ChasisDominio"), 11); });
    d << CC("Acoplado", [](const CierreFila& f) { return CierreTexto(f.T("AcopladoDominio"), 11); });
    // 125.5 gives "00125.50". In the separated file the same tarifa is written "125.5".
    d << CC("Tarifa", [](const CierreFila& f) { return CierreImporte(f.Monto("Tarifa"), 8, QStringLiteral("Tarifa")); });
    d << CC("CUIL", CierreCuil);
    d << CC("Chofer", [](const CierreFila& f) { return CierreTexto(CierreChofer(f), 50); });
    if (recibidas) {
        // Taken from the unloading date, the same column by which CierreFilas selects the received
        // cartas of this layout.
        d << CC("FEntrega", [](const CierreFila& f) { return CierreFecha(f, "FDescarga"); });
        // The applied kilos, or the loaded ones if there are none; the unloaded weight isn't
        // consulted for this field.
        d << CC("PesoNetoDESCarga", [](const CierreFila& f) { return CierreImporte(CierreKilosDescarga(f), 11, QStringLiteral("PesoNetoDESCarga")); });
    }
    d << CC("CAU", [](const CierreFila& f) { return f.T("CAU").left(14); });
    d << CC("FVto", [](const CierreFila& f) { return CierreFecha(f, "Fvto"); });
    d << CC("KMRecorrer", [](const CierreFila& f) { return Ceros(f.Entero("KMRecorrer"), 4, QStringLiteral("KMRecorrer")); });
    return d;
}

/// El diseño de movimiento de granos (con el código de trazabilidad).
CierreDiseno CierreMovimiento(bool recibidas, const QString& plantaUno) {
    // Also joined by position, like the full layout, but it carries codes and CUITs and no names
    // or streets of the parties.
    CierreDiseno d;
    d << CFijo("TipoTransp", "1");
    d << CC("TipoCP", [recibidas](const CierreFila& f) {
        return recibidas ? (CierreRemitentePropio(f) ? QStringLiteral("2") : QStringLiteral("1")) : f.T("TipoCartaPorte");
    });
    d << CC("Nro", CierreNro);
    d << CC("CEE", [](const CierreFila& f) { return f.T("CEE"); });
    d << CC("CTG", [](const CierreFila& f) { return CierreCtg(f.T("CTG")); });
    d << CC("FCarga", [](const CierreFila& f) { return CierreFecha(f, "FEmision"); });
    d << CC("CUITRem", [](const CierreFila& f) { return CierreCuit(f.T("RemCuit")); });
    d << CC("CUITIntermediario", [](const CierreFila& f) { return CierreCuitOCeros(f, "O1Cuit", "O1Nombre", true); });
    d << CC("CUITRemitenteCom", [](const CierreFila& f) { return CierreCuitOCeros(f, "O2Cuit", "O2Nombre", true); });
    d << CC("CUITCorredor", [](const CierreFila& f) { return CierreCuitOCeros(f, "CorCuit", "CorNombre"); });
    d << CC("CUITEntregador", [](const CierreFila& f) { return CierreCuitOCeros(f, "EntCuit", "EntNombre"); });
    d << CC("CUITDestinatario", [](const CierreFila& f) { return CierreCuitOCeros(f, "DesCuit", "DesNombre"); });
    // The CUIT stored in the destination campo, which is separate from that of the destinatario
    // above. There is no name to consult, so the zeros depend on the CUIT alone.
    d << CC("CUITDestinato", [](const CierreFila& f) {
        return f.Vacio("DCCuit") ? QStringLiteral("00000000000") : CierreCuit(f.T("DCCuit"));
    });
    d << CC("CUITTransportista", [](const CierreFila& f) { return CierreCuitOCeros(f, "TraCuit", "TraNombre"); });
    d << CC("CUIL", CierreCuil);
    d << CC("Cosecha", [](const CierreFila& f) { return f.T("Cosecha"); });
    d << CC("Cereal", [](const CierreFila& f) { return CierreCod(f, "ONCCAEspecieId", 3, QStringLiteral("Cereal")); });
    d << CC("Tipo", [](const CierreFila& f) { return CierreCod(f, "TipoGrano", 2, QStringLiteral("Tipo")); });
    d << CC("NroContrato", [](const CierreFila& f) { return CierreTexto(f.T("NroContrato"), 20); });
    d << CFijo("Pesado", "1");
    // Copied into the function of the emitted branch, which needs it after this one has returned.
    const QString campoEst = QStringLiteral("NroEstablecimiento");
    // The middle of the line has the same number of fields in both directions but with a different
    // origin: for emitted cartas our own establishment is the source, and for received ones it is
    // the destination.
    if (!recibidas) {
        d << CC("PesoNetoCarga", [](const CierreFila& f) { return CierreImporte(CierreKilosCarga(f, true), 11, QStringLiteral("PesoNetoCarga")); });
        d << CC("NroEstablecimiento", [campoEst](const CierreFila& f) {
            const QString planta = f.T("PLEstab").trimmed(), fiscal = f.T("DFEstab").trimmed();
            if (!planta.isEmpty()) return CierreEstab(planta, 6, campoEst);
            // The filler "999999" is used when neither the planta nor the fiscal address has a
            // number; the fixed option isn't consulted in this layout.
            return fiscal.isEmpty() ? QStringLiteral("999999") : CierreEstab(fiscal, 6, campoEst);
        });
        d << CC("RemLoc", [](const CierreFila& f) { return CierreCod(f, "DFLoc", 5, QStringLiteral("RemLoc")); });
        d << CC("NroEstablecimientoD", [](const CierreFila& f) {
            // Three outcomes: a destinatario whose classification isn't 2 gives "999999", one with
            // 2 but no number gives six blanks, and otherwise the number is filled with zeros.
            if (f.Entero("DesClasif") != 2) return QStringLiteral("999999");
            const QString n = f.T("DCEstab").trimmed();
            return n.isEmpty() ? QString(6, QLatin1Char(' ')) : CierreEstab(n, 6, QStringLiteral("NroEstablecimientoD"));
        });
    } else {
        d << CC("PesoNetoCarga", [](const CierreFila& f) {
            const Importe estimados = f.Monto("KGEstimados");
            // A positive estimate comes before the scale weights. With estimados 30000 and carga
            // 28500 the field is "00030000.00"; with estimados 0 or empty it is "00028500.00".
            return CierreImporte(estimados > Importe() ? estimados : CierreKilosCarga(f, true), 11, QStringLiteral("PesoNetoCarga"));
        });
        d << CC("NroEstablecimiento", [](const CierreFila& f) {
            // The same three outcomes as the destination of an emitted carta, decided here by the
            // classification of the remitente and the campo of origin.
            if (f.Entero("RemClasif") != 2) return QStringLiteral("999999");
            const QString n = f.T("PCEstab").trimmed();
            return n.isEmpty() ? QString(6, QLatin1Char(' ')) : CierreEstab(n, 6, QStringLiteral("NroEstablecimiento"));
        });
        d << CC("ProcLoc", [](const CierreFila& f) { return CierreCod(f, "PCLoc", 5, QStringLiteral("ProcLoc")); });
        // The destination of a received carta is looked for as in the full layout: planta, fiscal
        // address and, failing both, planta 1. The planta numbers are cut to 6 and the fiscal one
        // isn't.
        d << CC("NroEstablecimientoD", [plantaUno](const CierreFila& f) {
            const QString planta = f.T("PLEstab").trimmed(), fiscal = f.T("DFEstab").trimmed();
            const QString campo = QStringLiteral("NroEstablecimientoD");
            if (!planta.isEmpty()) return CierreEstab(planta.left(6), 6, campo);
            return CierreEstab(fiscal.isEmpty() ? plantaUno.left(6) : fiscal, 6, campo);
        });
    }
    // From here the two directions share the fields again, up to the ones added for received
    // cartas.
    d << CC("DesLoc", [](const CierreFila& f) { return CierreCod(f, "DCLoc", 5, QStringLiteral("DesLoc")); });
    d << CC("KMRecorrer", [](const CierreFila& f) { return Ceros(f.Entero("KMRecorrer"), 4, QStringLiteral("KMRecorrer")); });
    d << CC("Chasis", [](const CierreFila& f) { return CierreTexto(f.T("ChasisDominio"), 11); });
    d << CC("Acoplado", [](const CierreFila& f) { return CierreTexto(f.T("AcopladoDominio"), 11); });
    d << CC("Tarifa", [](const CierreFila& f) { return CierreImporte(f.Monto("Tarifa"), 8, QStringLiteral("Tarifa")); });
    if (recibidas) {
        d << CC("FEntrega", [](const CierreFila& f) { return CierreFecha(f, "FDescarga"); });
        // Same column as FEntrega, so the two dates of a line are equal.
        d << CC("FDescarga", [](const CierreFila& f) { return CierreFecha(f, "FDescarga"); });
        d << CC("PesoNetoDESCarga", [](const CierreFila& f) { return CierreImporte(CierreKilosDescarga(f), 11, QStringLiteral("PesoNetoDESCarga")); });
        // The four redestino fields go out as zeros in every received line; they hold the width of
        // the record and don't depend on the carta.
        d << CFijo("CuitRedestino", "00000000000");
        d << CFijo("LocRedestino", "00000");
        d << CFijo("EstRedestino", "000000");
        d << CFijo("FechaRedestino", "00000000");
    }
    return d;
}

// ---------------------------------------------------------------- el proceso común

enum class CierreClase { Separado, Completo, Movimiento };

/// Las filas del cierre del período (la lectura corre en la ventana de progreso).
Recordset CierreFilas(Progreso& p, bool recibidas, CierreClase clase, const QDate& desde, const QDate& hasta) {
    // Holds constant text chosen by direction and class; the dates are the only values that come
    // from outside, and they go as parameters.
    QString donde;
    // Received cartas of the fixed-width files belong to the period in which they were unloaded;
    // the separated file and the emitted cartas go by emission date. A carta unloaded in the month
    // after its emission therefore falls in different periods.
    const QString fecha = (recibidas && clase != CierreClase::Separado) ? QStringLiteral("c.FDescarga") : QStringLiteral("c.FEmision");
    // The COALESCE keeps emitted cartas without destinatario: a null compared with NOT IN is not
    // true in SQL, and the row would be lost. In the received separated file the effect is the
    // opposite, since 0 differs from 99999 and a carta without destinatario is left out.
    if (!recibidas)
        donde = QStringLiteral("c.TipoCartaPorte %1 AND COALESCE(d.NroCtaCte, 0) NOT IN (99999, 100000) ")
                    .arg(clase == CierreClase::Separado ? QStringLiteral("IN (5, 6)") : QStringLiteral("= 5"));
    else if (clase == CierreClase::Separado)
        donde = QStringLiteral("c.TipoCartaPorte IN (1, 2) AND COALESCE(d.NroCtaCte, 0) = 99999 ");
    else
        donde = QStringLiteral("c.TipoCartaPorte IN (1, 2) ");
    // The final arg acts on the last literal alone and fills both places of the date column.
    // CartaPorteId closes the order so that two cartas with the same number come out in a stable
    // sequence.
    const QString sql = QStringLiteral("SELECT ") + CierreColumnas + QLatin1Char(' ') + CierreDesde() + QStringLiteral("WHERE ") + donde +
                        QStringLiteral("AND COALESCE(r.NroCtaCte, 0) <> 100000 AND %1 >= ? AND %1 < ? ORDER BY c.Prefijo, c.Nro, c.CartaPorteId")
                            .arg(fecha);
    // The upper limit is midnight of the day after `hasta`, excluded, so cartas with a time on the
    // last day are included. When both dates are the same, the range is that whole day.
    return p.Leer(sql, {QDateTime(desde, QTime(0, 0)), QDateTime(hasta.addDays(1), QTime(0, 0))});
}

/// El número de establecimiento de la planta 1.
QString CierrePlantaUno() {
    // The INNER JOIN means that a planta 1 without a campo gives no row, which is answered below
    // with an empty text.
    Recordset r = GetRs(QStringLiteral("SELECT ClientesCampos.NroEstablecimiento FROM ClientesCampos INNER JOIN Plantas ON "
                                       "ClientesCampos.ClienteCampoId = Plantas.ClienteCampoId WHERE Plantas.PlantaId = 1"));
    // An empty text is a normal result: the received layouts pass it to CierreEstab as their last
    // resort.
    if (r.RecordCount() == 0) return QString();
    r.MoveFirst();
    return r.Valor(0).toString().trimmed();
}

/// La parte de la carta de la que sale un campo (la columna de su nombre): la que tiene que
/// corregir un valor que no cabe.
const char* CierreParteDelCampo(const QString& campo) {
    // Compared by the start of the name and with case, in this order. "CO2Nombre" finds "CO2" and
    // gives O2Nombre; "TranspIVA" and "transpLoc" need one entry each for the capital. Put a
    // longer prefix before a shorter one if the two are to lead to different parties.
    static const struct {
        const char* prefijo;
        const char* parte;
    } partes[] = {{"CO1", "O1Nombre"}, {"CUITIntermediario", "O1Nombre"}, {"CO2", "O2Nombre"}, {"CUITRemitenteCom", "O2Nombre"},
                  {"CUITCorredor", "CorNombre"}, {"Corredor", "CorNombre"}, {"CUITEntregador", "EntNombre"}, {"Entregador", "EntNombre"},
                  {"CUITDestinatario", "DesNombre"}, {"Destinatario", "DesNombre"}, {"DestIVA", "DesNombre"},
                  {"CUITTransportista", "TraNombre"}, {"Transportista", "TraNombre"}, {"Transp", "TraNombre"}, {"transp", "TraNombre"},
                  {"Chasis", "TraNombre"}, {"Acoplado", "TraNombre"}, {"CUIL", "ChoNombre"}, {"Chofer", "ChoNombre"}};
    for (const auto& p : partes)
        if (campo.startsWith(QLatin1String(p.prefijo))) return p.parte;
    // Fields with no entry, among them those of the carta itself such as "TipoCP", name the
    // remitente.
    return "RemNombre";
}

/// Una línea del archivo: los campos como los muestra la grilla y el renglón que se escribe. Un valor
/// que no cabe nombra la carta y la parte.
struct CierreRenglon {
    // One text per field, in the order of the layout, as the grid columns expect.
    QStringList valores;
    // The complete line without its end, which is added when writing.
    QString texto;
};

// Evaluates the fields in the order of the layout for the current row. In the separated file the
// pieces go through `registro`, which applies quotes and separators; in the others the texts are
// kept and joined as they are.
CierreRenglon CierreLinea(const CierreDiseno& d, const CierreFila& f, bool separado) {
    CierreRenglon r;
    ArchivoSeparado::Registro registro(ArchivoSeparado::Regla::PuntoYComa());
    bool delTransportista = false;   // la "Calle" que sigue al transportista es su domicilio
    for (const CierreCampo& c : d) {
        // "Calle" appears twice in a layout, first for the remitente and then for the
        // transportista. The flag tells them apart, so the transportista's name has to stay ahead
        // of its street.
        if (c.nombre == QLatin1String("Transportista")) delTransportista = true;
        try {
            const QString v = c.valor(f);
            // The separated record can also reject the value, so this call is inside the try and
            // its error gets the carta and the party like the others.
            if (separado) registro.Campo(v, c.nombre, c.comillas);
            else r.valores << v;
        } catch (const ArchivoFijo::Error& e) {
            const char* parte = delTransportista && c.nombre == QLatin1String("Calle") ? "TraNombre" : CierreParteDelCampo(c.nombre);
            // The error of the field knows neither the row nor the client, so both are added here,
            // while the cursor is still on the carta.
            throw e.Del(QStringLiteral("carta de porte %1").arg(f.Numero()), f.T(parte));
        }
    }
    if (separado) {
        // Taken back from the record and not from the layout, so that the grid shows the values as
        // they were accepted.
        r.valores = registro.Valores();
        r.texto = registro.Texto();
    } else {
        // No separator: the position of a field depends on the widths of the ones before it.
        r.texto = r.valores.join(QString());
    }
    return r;
}

// The common path of the six exports: choose the layout, read and build the lines, show them in
// the grid and write them. Nothing touches the file until the lines of the whole period have been
// built.
void CierreEscribir(const QString& metodo, bool recibidas, CierreClase clase, const QDate& desde, const QDate& hasta, const QString& archivo) {
    try {
        // The inner try turns layout errors into business messages first, so that what reaches
        // ERP_RELANZAR with the name of the method already has the text for the user.
        try {
            // Queried for received cartas alone, since the emitted branches of the layouts don't
            // read it.
            const QString plantaUno = recibidas ? CierrePlantaUno() : QString();
            const CierreDiseno d = clase == CierreClase::Separado ? CierreSeparado(recibidas, plantaUno)
                                   : clase == CierreClase::Completo ? CierreCompleto(recibidas, plantaUno)
                                                                    : CierreMovimiento(recibidas, plantaUno);
            const bool separado = clase == CierreClase::Separado;
            // Las líneas se arman antes de mostrarlas: la grilla ve lo que va a llevar el archivo.
            QList<QStringList> lineas;
            // Runs parallel to `lineas`: one entry per carta in both, one for the grid and the
            // other for the file.
            QStringList texto;
            // The query and the building of lines run inside the progress window. The result is
            // false when the user cancels, and then the half-filled lists are discarded by the
            // exception below.
            const bool leido = Progreso::Correr(recibidas ? QStringLiteral("Soporte recibidas") : QStringLiteral("Soporte emitidas"),
                                                [&](Progreso& p) {
                                                    p.Texto(QStringLiteral("Leyendo cartas de porte..."));
                                                    Recordset rs = CierreFilas(p, recibidas, clase, desde, hasta);
                                                    p.Total(int(rs.RecordCount()));
                                                    // Leaves before moving the cursor. It isn't a
                                                    // cancellation, so `leido` is still true and the
                                                    // empty lists are handled below.
                                                    if (rs.RecordCount() == 0) return;
                                                    // One object serves the whole loop because it reads
                                                    // through the reference to `rs`; MoveNext is what
                                                    // changes its values.
                                                    const CierreFila f(rs);
                                                    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                                                        // A value that doesn't fit throws from here and ends
                                                        // the reading at the first bad carta, with the
                                                        // previous file still in place.
                                                        const CierreRenglon r = CierreLinea(d, f, separado);
                                                        lineas << r.valores;
                                                        texto << r.texto;
                                                        p.Avanzar();
                                                    }
                                                });
            if (!leido) throw ErrorErp::Negocio(QStringLiteral("Exportación cancelada: los archivos quedaron como estaban"));
            if (lineas.isEmpty()) {
                // Without cartas a file with no lines is written in both cases; the fixed-width
                // ones also tell the user. The grid isn't shown.
                if (separado)
                    ArchivosCartasPorte::EscribirLineas(archivo, {});
                else
                    ArchivosCartasPorte::ArchivoVacio(archivo);
                return;
            }
            QStringList columnas;
            // Headings come from the same layout as the values, so they match by position.
            for (const CierreCampo& c : d) columnas << c.nombre;
            // The grid is modal and returns no decision: closing it goes on to the writing, it
            // doesn't cancel.
            ArchivosCartasPorte::MostrarGrilla(recibidas ? QStringLiteral("Soporte recibidas") : QStringLiteral("Soporte emitidas"), columnas,
                                               lineas);
            ArchivosCartasPorte::EscribirLineas(archivo, texto);
        } catch (const ArchivoFijo::Error& e) {
            throw ErrorErp::Negocio(e.Mensaje() + QStringLiteral(". Los archivos quedaron como estaban."));
        }
    }
    ERP_RELANZAR(metodo)
}

} // namespace

// The six methods differ in three arguments: the name reported in errors, the direction and the
// class of layout. This one gives the separated file of cartas of types 5 and 6, by emission date.
void ClsCartasPorte::GetCierreEmitidas(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo) {
    CierreEscribir(QStringLiteral("clsCartasPorte.GetCierreEmitidas"), false, CierreClase::Separado, dteDesde, dtehasta, strarchivo);
}
// Separated file of types 1 and 2, limited to destinatario account 99999 and also selected by
// emission date.
void ClsCartasPorte::GetCierreRecibidas(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo) {
    CierreEscribir(QStringLiteral("clsCartasPorte.GetCierreRecibidas"), true, CierreClase::Separado, dteDesde, dtehasta, strarchivo);
}
// Full fixed-width layout, with type 5 alone.
void ClsCartasPorte::GetCierreEmitidasAFIP(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo) {
    CierreEscribir(QStringLiteral("clsCartasPorte.GetCierreEmitidasAFIP"), false, CierreClase::Completo, dteDesde, dtehasta, strarchivo);
}
// Full fixed-width layout for types 1 and 2 with any destinatario, selected by unloading date.
void ClsCartasPorte::GetCierreRecibidasAFIP(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo) {
    CierreEscribir(QStringLiteral("clsCartasPorte.GetCierreRecibidasAFIP"), true, CierreClase::Completo, dteDesde, dtehasta, strarchivo);
}
// Same cartas as GetCierreEmitidasAFIP, written with the layout of movements.
void ClsCartasPorte::GetCierreEmitidasAFIPMovGra3(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo) {
    CierreEscribir(QStringLiteral("clsCartasPorte.GetCierreEmitidasAFIPMovGra3"), false, CierreClase::Movimiento, dteDesde, dtehasta,
                   strarchivo);
}
// Same cartas as GetCierreRecibidasAFIP, written with the layout of movements.
void ClsCartasPorte::GetCierreRecibidasAFIPMovGra3(const QDate& dteDesde, const QDate& dtehasta, const QString& strarchivo) {
    CierreEscribir(QStringLiteral("clsCartasPorte.GetCierreRecibidasAFIPMovGra3"), true, CierreClase::Movimiento, dteDesde, dtehasta,
                   strarchivo);
}

// ---------------------------------------------------------------- lo común de los archivos de texto

namespace ArchivosCartasPorte {

// Copies the rows into a recordset in memory, because the grid loader works from one, and stays
// here until the user closes the window.
void MostrarGrilla(const QString& titulo, const QStringList& columnas, const QList<QStringList>& filas) {
    // Cada columna del ancho de su valor más largo (o de su título).
    Recordset rs = Recordset::Nuevo();
    for (int c = 0; c < columnas.size(); ++c) {
        InfoCampo i;
        i.Name = columnas[c];
        i.DefinedSize = int(columnas[c].size());
        // value(c) gives an empty text when a row has fewer cells than there are columns, so short
        // rows are accepted.
        for (const QStringList& l : filas) i.DefinedSize = qMax(i.DefinedSize, int(l.value(c).size()));
        rs.AgregarCampo(i);
    }
    for (const QStringList& l : filas) {
        rs.AddNew();
        // Stops at the shorter of the two lists: extra cells are ignored and missing ones are left
        // unset.
        for (int i = 0; i < l.size() && i < columnas.size(); ++i) rs.Fields(i) = l[i];
    }
    // After the last AddNew the cursor is on the final row, so it goes back to the start before
    // loading. With no rows there is nowhere to move.
    if (!filas.isEmpty()) rs.MoveFirst();
    FrmGrilla frm;
    frm.setWindowTitle(titulo);
    basFunciones::Sn_CargarGrilla(*frm.fgrdata, rs, QString(), QString(), 0, false, true);
    frm.exec();
}

// Writes the whole list or leaves the earlier file as it was. An empty list is valid and gives a
// file with no lines.
void EscribirLineas(const QString& archivo, const QStringList& lineas) {
    try {
        const bool escrito = Progreso::Correr(QStringLiteral("Escribiendo %1").arg(QFileInfo(archivo).fileName()), [&](Progreso& p) {
            // Lives inside the progress function, so a cancellation or an error destroys it before
            // Confirmar and the new content doesn't replace the old.
            ArchivoFijo::Exportacion exp;
            const int a = exp.Archivo(archivo);
            p.Total(int(lineas.size()));
            for (const QString& l : lineas) {
                exp.Escribir(a, l);
                p.Avanzar();
            }
            // Must come after the last line: this is the step that puts the new file in the place
            // of the previous one.
            exp.Confirmar();
        });
        // A cancellation is reported as an exception so that the caller can't take the export as
        // done.
        if (!escrito) throw ErrorErp::Negocio(QStringLiteral("Exportación cancelada: los archivos quedaron como estaban"));
    } catch (const ArchivoFijo::Error& e) {
        throw ErrorErp::Negocio(e.Mensaje() + QStringLiteral(". Los archivos quedaron como estaban."));
    }
}

// The file is written even though there is nothing to export, so that an earlier one with data
// doesn't remain under the same name and pass for this period's.
void ArchivoVacio(const QString& archivo) {
    Dialogos::Mensaje(QStringLiteral("No hay registros para exportar"), Dialogos::Informacion);
    EscribirLineas(archivo, {});
}

QString RutaFija(const QString& ruta) { return basGeneral::RutaLocalParaEscribir(ruta); }

} // namespace ArchivosCartasPorte
