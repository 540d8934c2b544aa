// Búsquedas de artículos de clsArticulosFac (parte de la clase; el resto está en
// clsArticulosFac.cpp): la ventana de búsqueda sobre una consulta del catálogo y los dos buscadores.
//
// Todas las búsquedas de la ventana se arman igual (ConsultaArt): la clave, las columnas del
// miembro, el origen (el catálogo solo o con la fila de precios de la lista y sublista y el
// stock), las condiciones con sus valores ligados, el orden, los títulos y los campos. Las de
// precios comparten una tabla (BusquedasConPrecio) con lo que distingue a cada una; las demás
// arman su consulta con las mismas piezas.
#include "articles/clsArticulosFac.h"
#include "articles/FrmArticulosFac.h"
#include "articles/FrmFindArticulos.h"
#include "articles/FrmFindArticulosP.h"
#include "articles/basOpcionesArticulos.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "invoicing/clsFacturador.h"
#include <QLineEdit>
#include <QStringList>
#include <initializer_list>

using namespace basConexiones;

namespace {

const QString TituloArt = QStringLiteral("Artículos");
const QString EspejoArt = QStringLiteral("OpcionCatalogoEspejo");
const QString CodBarraArt = QStringLiteral("OpcionBusquedasCodBarra");
const QString PreciosCodBarraArt = QStringLiteral("OpcionBusquedasPreciosCodBarra");
const QString CodigoCodBarraArt = QStringLiteral("OpcionBusquedaCodigoCodBarra");
const QString UsuariosCodBarraArt = QStringLiteral("OpcionCodBarraUsuarios");
const QString PrimerDepositoArt = QStringLiteral("OpcionBusquedaPrimerDeposito");
const QString OrdenCodBarraArt = QStringLiteral("OpcionOrdenCodBarra");

// Las columnas de precio de la fila de la lista y sublista: base, unitario, stock y costo (la base
// menos la bonificación del proveedor de la fila); con IVA, base y unitario con el IVA del
// artículo y el costo es la base con IVA.
const QString ColumnasPrecioArt = QStringLiteral("a.prebase, b.preunitario, c.stkactual, "
                                                 "a.prebase - ((a.prebase * b.porbonificacion) / 100.0) AS Costo");
const QString FactorIvaArt = QStringLiteral("((COALESCE(d.ivains, 0) / 100.0) + 1)");
const QString TitulosPrecioArt = QStringLiteral("Base,Unitario,Stock Acual,Costo");

// Qué sigue a la elección.
enum class TrasElegirArt { Cargar, Facturador, NombreEnTxt3, Nada };

// Una consulta de la ventana de búsqueda: SELECT clave, columnas FROM desde WHERE condiciones
// ORDER BY orden, con los valores ligados del origen y de las condiciones en ese orden.
struct ConsultaArt {
    QStringList columnas;
    QString desde = QStringLiteral(" FROM ArticulosFac a");
    QVariantList valoresDesde;
    QStringList condiciones;
    QVariantList valores;
    QString orden;
    QString titulos;
    QString campos;

    void Donde(const QString& condicion, const QVariantList& v = {}) {
        condiciones << condicion;
        valores += v;
    }
    // La fila de precios de la lista y sublista y el stock (de un depósito, o de todos: una fila por
    // depósito), con o sin la alícuota del artículo.
    void ConPrecios(qint64 lista, qint64 sublista, qint64 deposito = -1, bool conIva = false) {
        desde = QStringLiteral(" FROM ArticulosFac a INNER JOIN PreciosFac b ON a.ArticuloFacId = b.ArticuloFacId "
                               "LEFT JOIN StockFac c ON a.ArticuloFacId = c.ArticuloFacId");
        if (deposito >= 0) {
            desde += QStringLiteral(" AND c.DepositoId = ?");
            valoresDesde << deposito;
        }
        if (conIva) desde += QStringLiteral(" LEFT JOIN AFIPIVA d ON d.AfipIvaId = a.afipivaid");
        Donde(QStringLiteral("b.ListaId = ? AND b.SubListaId = ?"), {lista, sublista});
    }
    QString Sql() const {
        QString sql = QStringLiteral("SELECT a.ArticuloFacId, ") + columnas.join(QStringLiteral(", ")) + desde;
        if (!condiciones.isEmpty()) sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
        return sql + QStringLiteral(" ORDER BY ") + orden;
    }
    QVariantList Valores() const { return valoresDesde + valores; }
};

// Estado, sección y tope del catálogo de las búsquedas de precios.
enum class EstadoArt { Activo, NoBaja };
void FiltrosCatalogoArt(ConsultaArt& q, EstadoArt estado, qint64 seccion) {
    q.Donde(estado == EstadoArt::Activo ? QStringLiteral("a.estado = 'A'") : QStringLiteral("a.estado <> 'B'"));
    if (seccion != 0) q.Donde(QStringLiteral("a.seccionid = ?"), {seccion});
    q.Donde(QStringLiteral("a.Codigo < 999000000"));
}

// La comparación de una columna con un patrón LIKE (sin mayúsculas; el código, como texto). El
// patrón llega armado: sus "%" y "_" son comodines, una barra invertida es una letra.
QString ParecidoArt(const QString& columna) {
    return ParecidoSinMayusculas(columna == QLatin1String("a.Codigo") ? QStringLiteral("CAST(a.Codigo AS VARCHAR(20))") : columna);
}
QString PatronArt(const QString& texto, int tipo) {
    QString t = texto;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return tipo == 0 ? t + QLatin1Char('%') : QLatin1Char('%') + t + QLatin1Char('%');
}

// Abre la ventana y hace lo que sigue a la elección.
void AbrirBusquedaArt(clsArticulosFac& art, const ConsultaArt& q, std::initializer_list<QWidget*> destinos,
                      const QString& texto, TrasElegirArt despues, QWidget* frm = nullptr) {
    QWidget* const txt1 = *destinos.begin();
    basUsuarios::FijarObjetos(destinos);
    basUsuarios::PG_Ayudas(q.Sql(), TituloArt, q.titulos, q.campos, false, texto, false, false, q.Valores());
    const QString elegido = basUsuarios::LeerDestino(txt1).trimmed();
    if (elegido.isEmpty()) return;
    const qint64 id = Formato::PrefijoNumerico(elegido).toLongLong();
    switch (despues) {
    case TrasElegirArt::Cargar:
        art.GetByKey(id);
        break;
    case TrasElegirArt::Facturador: {
        // La pantalla de facturación recibe el código y el nombre en sus cuadros TxtBuscar 8 y 9.
        if (!frm) break;
        const QString nombre = frm->objectName();
        if (nombre.compare(QLatin1String("FrmFacturador1"), Qt::CaseInsensitive) != 0 &&
            nombre.compare(QLatin1String("FrmFacturador1p"), Qt::CaseInsensitive) != 0)
            break;
        Recordset rs = GetRs(QStringLiteral("SELECT Codigo, Nombre FROM ArticulosFac WHERE ArticuloFacId = ?"), {id});
        if (rs.RecordCount() == 0) break;
        for (QLineEdit* t : frm->findChildren<QLineEdit*>(QStringLiteral("TxtBuscar"))) {
            const int i = t->property("Index").toInt();
            if (i != 8 && i != 9) continue;
            t->setText(Formato::Texto(rs.Valor(i == 8 ? 0 : 1)));
            t->setProperty("Tag", QString::number(id));
        }
        break;
    }
    case TrasElegirArt::NombreEnTxt3: {
        Recordset rs = GetRs(QStringLiteral("SELECT Nombre FROM ArticulosFac WHERE ArticuloFacId = ?"), {id});
        if (rs.RecordCount() > 0 && destinos.size() > 2) basUsuarios::EscribirDestino(destinos.begin()[2], Formato::Texto(rs.Valor(0)));
        break;
    }
    case TrasElegirArt::Nada:
        break;
    }
}

// ---- las búsquedas de precios

// Las columnas de código C (la buscada) y C2 (la que sigue, puede faltar) según las opciones.
struct CodigosArt {
    QString c = QStringLiteral("a.Codigo");
    QString c2;
    void Barras(const QString& otra) {
        c = QStringLiteral("a.codbarra");
        c2 = otra;
    }
};

// Cómo arma cada miembro su parte distinta.
enum class PatronDeArt { Ninguno, C, Nombre, CodBarra1 };
struct BusquedaConPrecioArt {
    const char* miembro;
    const char* columnas;    // después de la clave, antes de los precios; {C} y {C2} = códigos
    EstadoArt estado;
    PatronDeArt patron;
    const char* orden;
    const char* titulos;     // sin los de precio; "{T}" = los títulos de C y C2
    const char* campos;
    bool estrellaEspejo;     // "*" después de Codigo con el catálogo espejo de la instalación
    TrasElegirArt tras;
};

const BusquedaConPrecioArt* FilaBusquedaArt(const char* miembro) {
    static const BusquedaConPrecioArt filas[] = {
        {"FindCod1", "a.Codigo, a.Nombre", EstadoArt::NoBaja, PatronDeArt::Ninguno, "1", "ID#,Codigo,Nombre",
         "ID#,Codigo,Nombre", true, TrasElegirArt::Cargar},
        {"FindNom1", "a.Nombre, a.Codigo", EstadoArt::NoBaja, PatronDeArt::Ninguno, "1", "ID#,Nombre,Codigo",
         "ID#,Nombre,Codigo", false, TrasElegirArt::Cargar},
        {"FindCod2", "{C}, a.Nombre", EstadoArt::Activo, PatronDeArt::C, "2", "ID#,{T},Nombre", "ID#,Codigo,Nombre", true,
         TrasElegirArt::Facturador},
        {"FindNom2", "a.Nombre, {C}", EstadoArt::Activo, PatronDeArt::Nombre, "2", "ID#,Nombre,{T}", "ID#,Nombre,Codigo",
         false, TrasElegirArt::Facturador},
        {"FindCod4", "a.codbarra1, a.Codigo, a.Nombre", EstadoArt::Activo, PatronDeArt::CodBarra1, "a.ArticuloFacId",
         "ID#,Cod. Proveedor,Cod. Interno,Nombre", "ID#,Codigo,Nombre", true, TrasElegirArt::Facturador},
        {"FindCod5", "a.Codigo, a.Nombre", EstadoArt::NoBaja, PatronDeArt::Ninguno, "1", "ID#,Codigo,Nombre",
         "ID#,Codigo,Nombre", true, TrasElegirArt::Cargar},
        {"FindCodPro", "{C}, a.Codigo, a.Nombre", EstadoArt::Activo, PatronDeArt::C, "2",
         "ID#,Cod. Proveedor,Cod. Interno,Nombre", "ID#,codpro,Codigo,Nombre", false, TrasElegirArt::Nada},
        {"FindCodPro2", "{C}, a.Codigo, a.Nombre", EstadoArt::Activo, PatronDeArt::C, "2",
         "ID#,Cod. Proveedor,Cod. Interno,Nombre", "ID#,codpro,Codigo,Nombre", false, TrasElegirArt::Nada},
        {"FindCodProv", "a.codbarra, a.Codigo, a.Nombre", EstadoArt::Activo, PatronDeArt::Ninguno, "1",
         "ID#,Codigo Proveedor,Codigo,Nombre", "ID#,Codigo,Nombre", false, TrasElegirArt::NombreEnTxt3},
        {"FindCodProvP", "a.codbarra, a.Codigo, a.Nombre", EstadoArt::Activo, PatronDeArt::Ninguno, "1",
         "ID#,Codigo Proveedor,Codigo,Nombre", "ID#,Codigo,Nombre", false, TrasElegirArt::NombreEnTxt3},
        {"FindCodProv1", "a.codbarra, a.Nombre", EstadoArt::Activo, PatronDeArt::Ninguno, "1", "ID#,Codigo Proveedor,Nombre",
         "ID#,Codigo,Nombre", false, TrasElegirArt::Nada},
        {"FindCodPI2", "{C}, a.Nombre", EstadoArt::Activo, PatronDeArt::C, "2", "ID#,{T},Nombre", "ID#,Codigo,Nombre", true,
         TrasElegirArt::Nada},
        {"FindNomPI2", "a.Nombre, {C}", EstadoArt::Activo, PatronDeArt::Nombre, "2", "ID#,Nombre,{T}", "ID#,Nombre,Codigo",
         false, TrasElegirArt::Nada},
    };
    for (const auto& f : filas)
        if (qstrcmp(f.miembro, miembro) == 0) return &f;
    return nullptr;
}

// Lo que cada llamada da a una búsqueda de precios.
struct PedidoPrecioArt {
    PedidoPrecioArt(qint64 l, qint64 s, qint64 sec) : lista(l), sublista(s), seccion(sec) {}
    qint64 lista = 0, sublista = 0, seccion = 0;
    qint64 deposito = -1;      // -1 = todos (una fila por depósito)
    CodigosArt codigos;
    QString patron;            // vacío = sin patrón
    bool otraColumna = false;  // el patrón también sobre C2 (catálogo espejo de FindCod2)
    bool conIva = false;       // precios con IVA (búsquedas por código del proveedor sin sección)
    QString orden;             // vacío = el de la tabla
    QStringList condiciones;   // condiciones propias del llamado, con sus valores
    QVariantList valores;
    QString columnaFinal;      // una columna sin título al final (el orden por código de barras)
};

void BuscarConPrecioArt(clsArticulosFac& art, const char* miembro, const PedidoPrecioArt& p, QWidget* Txt1, QWidget* Txt2,
                     QWidget* Txt3, const QString& texto, QWidget* frm = nullptr) {
    const BusquedaConPrecioArt& f = *FilaBusquedaArt(miembro);
    const QString c2 = p.codigos.c2;
    QString columnas = QString::fromLatin1(f.columnas);
    columnas.replace(QLatin1String("{C}"), p.codigos.c + (c2.isEmpty() ? QString() : QStringLiteral(", ") + c2));
    ConsultaArt q;
    q.columnas << columnas;
    if (p.conIva) {
        // La alícuota del artículo sobre la base y el unitario; el costo es la base con IVA.
        q.columnas << QStringLiteral("a.prebase * %1, b.preunitario * %1, c.stkactual, a.prebase * %1 AS costo").arg(FactorIvaArt);
    } else {
        q.columnas << ColumnasPrecioArt;
    }
    if (!p.columnaFinal.isEmpty()) q.columnas << p.columnaFinal;
    q.ConPrecios(p.lista, p.sublista, p.deposito, p.conIva);
    FiltrosCatalogoArt(q, f.estado, p.seccion);
    if (!p.patron.isEmpty()) {
        QString columna;
        switch (f.patron) {
        case PatronDeArt::C: columna = p.codigos.c; break;
        case PatronDeArt::Nombre: columna = QStringLiteral("a.Nombre"); break;
        case PatronDeArt::CodBarra1: columna = QStringLiteral("a.codbarra1"); break;
        case PatronDeArt::Ninguno: break;
        }
        if (!columna.isEmpty()) {
            if (p.otraColumna && !c2.isEmpty())
                q.Donde(QStringLiteral("(%1 OR %2)").arg(ParecidoArt(columna), ParecidoArt(c2)), {p.patron, p.patron});
            else
                q.Donde(ParecidoArt(columna), {p.patron});
        }
    }
    for (const QString& c : p.condiciones) q.Donde(c);
    q.valores += p.valores;
    q.orden = p.orden.isEmpty() ? QString::fromLatin1(f.orden) : p.orden;
    QString titulos = QString::fromLatin1(f.titulos);
    titulos.replace(QLatin1String("{T}"), c2.isEmpty() ? QStringLiteral("Codigo") : QStringLiteral("Cod. Proveedor,Cod. Interno"));
    q.titulos = titulos + QLatin1Char(',') + TitulosPrecioArt;
    q.campos = QString::fromLatin1(f.campos);
    if (f.estrellaEspejo && Opcion(EspejoArt)) q.campos.replace(QLatin1String("Codigo"), QStringLiteral("Codigo*"));
    AbrirBusquedaArt(art, q, {Txt1, Txt2, Txt3}, texto, f.tras, frm);
}

// Los códigos de FindCod2 y FindCodPI2 (C y C2), de la más débil a la que manda.
CodigosArt CodigosBusquedaCodigoArt(qint64 empresaId, bool espejoYOpcion32) {
    CodigosArt k;
    using basOpcionesArticulos::PorArgumento;
    if (PorArgumento(CodBarraArt, empresaId) || PorArgumento(PreciosCodBarraArt, empresaId) ||
        (espejoYOpcion32 && PorArgumento(CodigoCodBarraArt, empresaId)))
        k.Barras(QStringLiteral("a.Codigo"));
    if (espejoYOpcion32 && PorArgumento(EspejoArt, empresaId)) k.Barras(QStringLiteral("a.codpro"));
    if (basOpcionesArticulos::DelUsuario(UsuariosCodBarraArt)) k.Barras(QStringLiteral("a.Codigo"));
    if (espejoYOpcion32 && Formato::PrefijoNumerico(basFunciones::OpcionUsuario(32)).toLongLong() == 3) {
        k.c = QStringLiteral("a.codpro");
        k.c2 = QStringLiteral("a.Codigo");
    }
    return k;
}

// Los códigos de FindNom2 y FindNomPI2.
CodigosArt CodigosBusquedaNombreArt(qint64 empresaId, bool espejo) {
    CodigosArt k;
    using basOpcionesArticulos::PorArgumento;
    if (PorArgumento(CodBarraArt, empresaId) || PorArgumento(PreciosCodBarraArt, empresaId)) k.Barras(QStringLiteral("a.Codigo"));
    if (espejo && PorArgumento(EspejoArt, empresaId)) k.Barras(QStringLiteral("a.codpro"));
    return k;
}

// El código que muestran Find, FindCod y FindNom.
QString CodigoMostradoArt(bool barras) {
    return barras ? QStringLiteral("a.codbarra AS codigo") : QStringLiteral("a.Codigo");
}

} // namespace

// ---- 6

Recordset clsArticulosFac::Buscar(const QVariant& vntcampovalor, const QString& vntCampoId) {
    try {
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        const QString col = basNavegacion::ColumnaDe(def_.tabla, vntCampoId);
        const int tipo = basNavegacion::TipoColumna(def_.tabla, col);
        QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(T(), col);
        Valores v{basNavegacion::ValorParaColumna(tipo, vntcampovalor)};
        if (seccion != 0) {
            sql += QStringLiteral(" AND seccionid = ?");
            v << seccion;
        }
        CargarActual(GetRs(sql, v, true), QString());
        return rs_;
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.Buscar"))
}

// ---- 15 a 33

void clsArticulosFac::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant&) {
    try {
        basFunciones::CargarConfigUsuario();
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        const bool espejo = Opcion(EspejoArt);
        ConsultaArt q;
        q.columnas << QStringLiteral("a.Nombre")
                   << (Opcion(CodBarraArt) || (seccion == 0 && espejo) ? QStringLiteral("a.codbarra AS Codigo") : QStringLiteral("a.Codigo"));
        q.Donde(QStringLiteral("a.Codigo < 999000000"));
        if (seccion != 0) q.Donde(QStringLiteral("a.seccionid = ?"), {seccion});
        q.orden = QStringLiteral("2");
        q.titulos = espejo ? QStringLiteral("Id#,Articulo,Codigo*") : QStringLiteral("Id#,Articulo,Codigo");
        q.campos = QStringLiteral("ArticuloFacId,Nombre,Codigo");
        AbrirBusquedaArt(*this, q, {Txt1, Txt2}, strBuscar, TrasElegirArt::Cargar);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.Find"))
}

namespace {
// FindCod y FindNom: activos, con los precios de una lista (0 = todas) y sin tope ni sección.
void BuscarTodasLasListasArt(clsArticulosFac& art, bool porNombre, QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId,
                          const QString& strTexto) {
    const bool espejo = Opcion(EspejoArt);
    const QString codigo = CodigoMostradoArt(Opcion(CodBarraArt) || espejo);
    ConsultaArt q;
    q.columnas << (porNombre ? QStringLiteral("a.Nombre, %1, a.codpro").arg(codigo) : QStringLiteral("%1, a.Nombre").arg(codigo))
               << ColumnasPrecioArt;
    q.desde = QStringLiteral(" FROM ArticulosFac a LEFT JOIN PreciosFac b ON a.ArticuloFacId = b.ArticuloFacId "
                             "LEFT JOIN StockFac c ON a.ArticuloFacId = c.ArticuloFacId");
    if (ListaId != 0) q.Donde(QStringLiteral("b.ListaId = ?"), {ListaId});
    q.Donde(QStringLiteral("a.estado = 'A'"));
    q.orden = QStringLiteral("1");
    q.titulos = (porNombre ? QStringLiteral("ID#,Nombre,Codigo,Cod. Proveedor,") : QStringLiteral("ID#,Codigo,Nombre,")) +
                TitulosPrecioArt;
    q.campos = porNombre ? QStringLiteral("ID#,Nombre,Codigo") : (espejo ? QStringLiteral("ID#,Codigo*,Nombre") : QStringLiteral("ID#,Codigo,Nombre"));
    AbrirBusquedaArt(art, q, {Txt1, Txt2, Txt3}, strTexto, TrasElegirArt::Cargar);
}
} // namespace

void clsArticulosFac::FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, const QString& strTexto) {
    try {
        BuscarTodasLasListasArt(*this, false, Txt1, Txt2, Txt3, ListaId, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCod"))
}

void clsArticulosFac::FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, const QString& strTexto) {
    try {
        BuscarTodasLasListasArt(*this, true, Txt1, Txt2, Txt3, ListaId, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindNom"))
}

namespace {
// FindCod1 y FindNom1: sin sección, con la opción, solo el stock del primer depósito.
PedidoPrecioArt PedidoListaArt(qint64 ListaId, qint64 SubListaId, qint64 Seccion) {
    PedidoPrecioArt p(ListaId, SubListaId, Seccion);
    if (Seccion == 0 && Opcion(PrimerDepositoArt)) {
        const QString deposito = ValorOpcion(PrimerDepositoArt, QStringLiteral("deposito"));
        p.condiciones << QStringLiteral("c.DepositoId = ?");
        p.valores << (deposito.trimmed().isEmpty() ? qint64(1) : Formato::PrefijoNumerico(deposito).toLongLong());
    }
    return p;
}
} // namespace

void clsArticulosFac::FindCod1(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                               const QString& strTexto) {
    try {
        BuscarConPrecioArt(*this, "FindCod1", PedidoListaArt(ListaId, SubListaId, Seccion), Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCod1"))
}

void clsArticulosFac::FindNom1(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                               const QString& strTexto) {
    try {
        BuscarConPrecioArt(*this, "FindNom1", PedidoListaArt(ListaId, SubListaId, Seccion), Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindNom1"))
}

void clsArticulosFac::FindCod2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                               int Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto, QWidget* Frm) {
    try {
        // La opción 32 vacía queda en "0".
        if (basFunciones::OpcionUsuario(32).isEmpty()) {
            while (Globales::OpcionesUsuario.size() <= 32) Globales::OpcionesUsuario << QString();
            Globales::OpcionesUsuario[32] = QStringLiteral("0");
        }
        PedidoPrecioArt p(ListaId, SubListaId, Seccion);
        p.codigos = CodigosBusquedaCodigoArt(EmpresaId, true);
        p.patron = PatronArt(Cadena, Tipo);
        p.otraColumna = Opcion(EspejoArt);
        BuscarConPrecioArt(*this, "FindCod2", p, Txt1, Txt2, Txt3, strTexto, Frm);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCod2"))
}

void clsArticulosFac::FindNom2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                               int& Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto, QWidget* Frm) {
    try {
        // "ace+gir": cada parte seguida de "%" (ace%gir%).
        QString cadena = Cadena;
        if (cadena.contains(QLatin1Char('+'))) {
            QString armada;
            for (const QString& parte : cadena.split(QLatin1Char('+'))) armada += parte + QLatin1Char('%');
            cadena = armada;
        }
        const bool espejo = Opcion(EspejoArt);
        if (espejo) Tipo = 1;
        PedidoPrecioArt p(ListaId, SubListaId, Seccion);
        p.codigos = CodigosBusquedaNombreArt(EmpresaId, true);
        p.patron = PatronArt(cadena, Tipo);
        // El tercer cuadro acota la búsqueda por nombre por el comienzo del código de barras.
        const QString barras = basUsuarios::LeerDestino(Txt3).trimmed();
        if (Seccion == 0 && espejo && !barras.isEmpty()) {
            p.condiciones << ParecidoArt(QStringLiteral("a.codbarra"));
            p.valores << PatronArt(barras, 0);
        }
        BuscarConPrecioArt(*this, "FindNom2", p, Txt1, Txt2, Txt3, strTexto, Frm);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindNom2"))
}

namespace {
// FindCod3 y FindNom3: el stock con lo comprometido, en la ventana sobre el recordset.
void BuscarStockArt(clsArticulosFac& art, bool porNombre, QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto) {
    Recordset rs = clsFacturador().FindStock(porNombre ? 2 : 1, 0);
    basUsuarios::FijarObjetos({Txt1, Txt2, Txt3});
    const QString resto = QStringLiteral("Stock Actual,Comprometido Clientes,Comprometido Proveedores,Pedido Clientes,Pedido Proveedores,"
                                         "Disponible");
    const QString titulos = (porNombre ? QStringLiteral("ID#,Nombre,Codigo,") : QStringLiteral("ID#,Codigo,Nombre,")) + resto;
    const QString campos = porNombre ? QStringLiteral("ID#,Nombre,Codigo")
                                     : (Opcion(EspejoArt) ? QStringLiteral("ID#,Codigo*,Nombre") : QStringLiteral("ID#,Codigo,Nombre"));
    basUsuarios::PG_AyudasRs(rs, TituloArt, titulos, campos, false, strTexto);
    const QString elegido = basUsuarios::LeerDestino(Txt1).trimmed();
    if (!elegido.isEmpty()) art.GetByKey(Formato::PrefijoNumerico(elegido).toLongLong());
}
} // namespace

void clsArticulosFac::FindCod3(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64, qint64, qint64, const QString& strTexto) {
    try {
        BuscarStockArt(*this, false, Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCod3"))
}

void clsArticulosFac::FindNom3(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64, qint64, qint64, const QString& strTexto) {
    try {
        BuscarStockArt(*this, true, Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindNom3"))
}

void clsArticulosFac::FindCod4(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                               int Tipo, const QString& Cadena, qint64, const QString& strTexto, QWidget* Frm) {
    try {
        PedidoPrecioArt p(ListaId, SubListaId, Seccion);
        p.patron = PatronArt(Cadena, Tipo);
        BuscarConPrecioArt(*this, "FindCod4", p, Txt1, Txt2, Txt3, strTexto, Frm);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCod4"))
}

void clsArticulosFac::FindCod5(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                               qint64 deposito, const QString& strTexto) {
    try {
        PedidoPrecioArt p(ListaId, SubListaId, Seccion);
        p.deposito = deposito;
        BuscarConPrecioArt(*this, "FindCod5", p, Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCod5"))
}

namespace {
// FindCodPro y FindCodPro2: "+" es un comodín; sin sección, los precios con IVA.
void BuscarCodigoProveedorArt(clsArticulosFac& art, const char* miembro, QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId,
                           qint64 SubListaId, qint64 Seccion, int Tipo, const QString& Cadena, const QString& strTexto) {
    QString cadena = Cadena;
    cadena.replace(QLatin1Char('+'), QLatin1Char('%'));
    PedidoPrecioArt p(ListaId, SubListaId, Seccion);
    p.codigos.c = QStringLiteral("a.codpro");
    p.patron = PatronArt(cadena, Tipo);
    if (Seccion == 0) {
        p.conIva = true;
        p.orden = QStringLiteral("3");
        if (qstrcmp(miembro, "FindCodPro") == 0) {
            // Sin sección se busca y se muestra el código de barras.
            p.codigos.c = QStringLiteral("a.codbarra");
            if (Opcion(OrdenCodBarraArt)) {
                p.columnaFinal = QStringLiteral("REPLACE(a.codbarra, '.', '') AS barras_sin_puntos");
                p.orden = QStringLiteral("barras_sin_puntos");
            }
        }
    }
    BuscarConPrecioArt(art, miembro, p, Txt1, Txt2, Txt3, strTexto);
}
} // namespace

void clsArticulosFac::FindCodPro(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                                 int Tipo, const QString& Cadena, qint64, const QString& strTexto, QWidget*) {
    try {
        BuscarCodigoProveedorArt(*this, "FindCodPro", Txt1, Txt2, Txt3, ListaId, SubListaId, Seccion, Tipo, Cadena, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCodPro"))
}

void clsArticulosFac::FindCodPro2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                                  int Tipo, const QString& Cadena, qint64, const QString& strTexto, QWidget*) {
    try {
        BuscarCodigoProveedorArt(*this, "FindCodPro2", Txt1, Txt2, Txt3, ListaId, SubListaId, Seccion, Tipo, Cadena, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCodPro2"))
}

void clsArticulosFac::FindCodProv(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                                  const QString& strTexto) {
    try {
        BuscarConPrecioArt(*this, "FindCodProv", PedidoPrecioArt(ListaId, SubListaId, Seccion), Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCodProv"))
}

void clsArticulosFac::FindCodProvP(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                                   const QString& strTexto) {
    try {
        BuscarConPrecioArt(*this, "FindCodProvP", PedidoPrecioArt(ListaId, SubListaId, Seccion), Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCodProvP"))
}

void clsArticulosFac::FindCodProv1(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                                   const QString& strTexto) {
    try {
        BuscarConPrecioArt(*this, "FindCodProv1", PedidoPrecioArt(ListaId, SubListaId, Seccion), Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCodProv1"))
}

void clsArticulosFac::FindCodPI2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                                 int Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto) {
    try {
        PedidoPrecioArt p(ListaId, SubListaId, Seccion);
        p.codigos = CodigosBusquedaCodigoArt(EmpresaId, false);
        p.patron = PatronArt(Cadena, Tipo);
        BuscarConPrecioArt(*this, "FindCodPI2", p, Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindCodPI2"))
}

void clsArticulosFac::FindNomPI2(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 ListaId, qint64 SubListaId, qint64 Seccion,
                                 int Tipo, const QString& Cadena, qint64 EmpresaId, const QString& strTexto) {
    try {
        PedidoPrecioArt p(ListaId, SubListaId, Seccion);
        p.codigos = CodigosBusquedaNombreArt(EmpresaId, false);
        p.patron = PatronArt(Cadena, Tipo);
        BuscarConPrecioArt(*this, "FindNomPI2", p, Txt1, Txt2, Txt3, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindNomPI2"))
}

void clsArticulosFac::FindEstacion(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 Seccionid, qint64 LineaId,
                                   const QString& strTexto) {
    try {
        ConsultaArt q;
        q.columnas << QStringLiteral("a.Nombre, a.Codigo");
        q.Donde(QStringLiteral("a.seccionid = ? AND a.lineaartid = ? AND a.estado = 'A'"), {Seccionid, LineaId});
        q.orden = QStringLiteral("1");
        q.titulos = QStringLiteral("ID#,Nombre,Codigo");
        q.campos = QStringLiteral("ID#,Nombre,Codigo");
        AbrirBusquedaArt(*this, q, {Txt1, Txt2, Txt3}, strTexto, TrasElegirArt::Cargar);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindEstacion"))
}

// ---- 34, 35: los buscadores

qint64 clsArticulosFac::FindNew(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda, qint64 ListaId,
                                qint64 SubListaId, const Importe& UtilidadMovil, const QList<CondicionArticulos>& SqlFiltro,
                                const QString& NombreFiltro) {
    try {
        FrmFindArticulos f;
        f.Preparar(Cadena, Codigo0Nombre1, CodigoProveedor, TipoBusqueda, ListaId, SubListaId, UtilidadMovil, SqlFiltro, NombreFiltro);
        f.exec();
        return Globales::lngArticuloElegido;
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindNew"))
}

qint64 clsArticulosFac::FindNewP(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda) {
    try {
        FrmFindArticulosP f;
        f.Preparar(Cadena, Codigo0Nombre1, CodigoProveedor, TipoBusqueda);
        f.exec();
        return Globales::lngArticuloElegido;
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindNewP"))
}

// ---- 50, 51

namespace {
// FindSecc y FindRubro: la ventana sobre la tabla de Parametro y, con un id elegido, el primer
// artículo de ese id (si el objeto ya tiene un conjunto abierto).
void BuscarClasificacionArt(clsArticulosFac& art, const QString& tabla, const QString& id, const QString& sql, const QVariantList& valores,
                         QWidget* Txt1, QWidget* Txt2, const QString& strBuscar) {
    basUsuarios::FijarObjetos({Txt1, Txt2});
    basUsuarios::PG_Ayudas(sql, tabla, QStringLiteral("Código#,Nombre"), id + QStringLiteral(",Nombre"), false, strBuscar, false, false,
                           valores);
    const qint64 elegido = Formato::PrefijoNumerico(basUsuarios::LeerDestino(Txt1).trimmed()).toLongLong();
    const Recordset actual = art.GetStructure();
    if (!actual.IsNothing() && actual.FieldCount() > 0 && elegido != 0) art.Move(id, elegido);
}
} // namespace

void clsArticulosFac::FindSecc(QWidget* Txt1, QWidget* Txt2, qint64 Seccion, const QString& strBuscar) {
    try {
        if (mstrTablaParametro.isEmpty())
            throw ErrorErp(Err::OperacionInvalida, QStringLiteral("Falta la tabla de la búsqueda por sección"),
                           QStringLiteral("clsArticulosFac.FindSecc"));
        BuscarClasificacionArt(*this, mstrTablaParametro, mstrIdParametro,
                            QStringLiteral("SELECT %1, Nombre FROM %2 WHERE seccionid = ? ORDER BY 2").arg(mstrIdParametro, mstrTablaParametro),
                            {Seccion}, Txt1, Txt2, strBuscar);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindSecc"))
}

void clsArticulosFac::FindRubro(QWidget* Txt1, QWidget* Txt2, qint64 Seccion, qint64 Linea, const QString& strBuscar) {
    try {
        const QString tabla = mstrTablaParametro.isEmpty() ? QStringLiteral("RubroArt") : mstrTablaParametro;
        BuscarClasificacionArt(*this, tabla, QStringLiteral("RubroArtId"),
                            QStringLiteral("SELECT RubroArtId, Nombre FROM RubroArt WHERE seccionid = ? AND lineaartid = ? ORDER BY 2"),
                            {Seccion, Linea}, Txt1, Txt2, strBuscar);
    }
    ERP_RELANZAR(QStringLiteral("clsArticulosFac.FindRubro"))
}

// ---- Palabras de la caja de comandos de las utilidades (derecho de "Herramientas", el de las
// ventanas de artículos) para las búsquedas que ninguna pantalla de este sistema abre:
//  - "BUSCADOR_ARTICULOS": el buscador completo de artículos (FindNew, por nombre y en modo
//    avanzado, la lista 1 sublista 1) y, elegido un artículo, su ficha en la ventana "Artículos";
//  - "STOCK_COMPROMETIDO": la búsqueda del stock con lo comprometido y lo pedido (FindCod3 por
//    código o FindNom3 por nombre) y, elegido un artículo, su stock de todos los depósitos, lo
//    comprometido y lo pedido por clientes y proveedores y lo disponible.

namespace {

// Lo que muestra "STOCK_COMPROMETIDO" de un artículo: el stock suma las filas de cada depósito;
// lo comprometido y lo pedido son del artículo (iguales en cada fila) y cuentan una vez.
QString StockComprometidoArt(qint64 codigo, const QString& nombre) {
    Recordset rs = clsFacturador().FindStock(1, codigo);
    Importe stock, cliente, proveedor, pedidoCliente, pedidoProveedor;
    for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
        stock += Importe::Desde(rs.Valor(QStringLiteral("stock_actual")));
        cliente = Importe::Desde(rs.Valor(QStringLiteral("stock_comprometido_clientes")));
        proveedor = Importe::Desde(rs.Valor(QStringLiteral("stock_comprometido_proveedores")));
        pedidoCliente = Importe::Desde(rs.Valor(QStringLiteral("stock_pedido_clientes")));
        pedidoProveedor = Importe::Desde(rs.Valor(QStringLiteral("stock_pedido_proveedores")));
    }
    const Importe disponible = stock + cliente + proveedor + pedidoCliente + pedidoProveedor;
    const auto n = [](const Importe& i) { return Formato::Numero(i, 2); };
    return QStringLiteral("Artículo %1 - %2\r\nStock actual: %3\r\nComprometido con clientes: %4\r\nComprometido por proveedores: %5\r\n"
                          "Pedido por clientes: %6\r\nPedido a proveedores: %7\r\nDisponible: %8")
        .arg(QString::number(codigo), nombre, n(stock), n(cliente), n(proveedor), n(pedidoCliente), n(pedidoProveedor), n(disponible));
}

} // namespace

ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    Palabras::Registrar(QStringLiteral("BUSCADOR_ARTICULOS"), item, {Palabras::Texto(QStringLiteral("Texto a buscar (en blanco, ninguno)"))},
                        [](const Palabras::Respuestas& r) {
                            const qint64 id = clsArticulosFac().FindNew(r.Texto(0), true, false, 1, 1, 1, Importe(), {}, QString());
                            if (id == 0) return;
                            auto* ficha = qobject_cast<FrmArticulosFac*>(FrmUtilerias::MuestraForma(QStringLiteral("FrmArticulosFac"), true,
                                                                                                  QStringLiteral("F")));
                            if (ficha) ficha->MostrarArticulo(id);
                        });
    Palabras::Registrar(QStringLiteral("STOCK_COMPROMETIDO"), item,
                        {Palabras::SiNo(QStringLiteral("¿Busca el artículo por nombre? (No: por código)")),
                         Palabras::Texto(QStringLiteral("Texto a buscar (en blanco, todos)"))},
                        [](const Palabras::Respuestas& r) {
                            // Los cuadros que llena la búsqueda: la clave, el código y el nombre.
                            QLineEdit id, codigo, nombre;
                            clsArticulosFac art;
                            if (r.SiNo(0)) art.FindNom3(&id, &nombre, &codigo, 0, 0, 0, r.Texto(1));
                            else art.FindCod3(&id, &codigo, &nombre, 0, 0, 0, r.Texto(1));
                            if (id.text().trimmed().isEmpty()) return;
                            Dialogos::Mensaje(StockComprometidoArt(Formato::PrefijoNumerico(codigo.text()).toLongLong(), nombre.text().trimmed()),
                                              Dialogos::Informacion, QStringLiteral("Stock comprometido"));
                        });
}
