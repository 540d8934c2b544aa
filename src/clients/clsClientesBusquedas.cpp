// Búsquedas de partes de clsClientes (parte de la clase; el resto está en clsClientes.cpp).
//
// Todas siguen los mismos pasos: la consulta se arma con sus condiciones (los valores de afuera
// siempre ligados), la ventana de búsqueda escribe la fila elegida en los cuadros de quien llama
// y después la parte cuyo id quedó en el primer cuadro pasa a ser la actual de la instancia.
#include "clsClientes.h"
#include "basListaIds.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include <QStringList>
#include <initializer_list>

namespace {

const QString TituloClientesBusq = QStringLiteral("Clientes");
// La cuenta que las búsquedas esconden (cuenta interna de la institución).
const QString SinCuenta9999Busq = QStringLiteral("Clientes.NroCtaCte <> 9999");
// A part whose Baja is NULL counts as active. Without the IS NULL half it would drop out, because
// NULL <> 1 is not true in SQL. The outer parentheses keep the OR together once the condition is
// joined to others with AND.
const QString SinBajaBusq = QStringLiteral("(Clientes.Baja <> 1 OR Clientes.Baja IS NULL)");

// Una consulta de búsqueda: SELECT ... FROM ..., sus condiciones (unidas con AND) con sus valores
// ligados, su orden, y lo que muestra la ventana.
struct ConsultaBusq {
    // The SELECT list, the FROM and the joins, with no WHERE. It must carry no placeholders of its
    // own, since the values are gathered only from the conditions.
    QString desde;
    QStringList condiciones;
    // Placeholders are matched by position, so the values must stand in the same order as the
    // question marks in condiciones. Adding both through Donde in a single call keeps them in
    // step.
    QVariantList valores;
    // Either a column number or a qualified column name. Each search must fill it, because Sql()
    // writes ORDER BY unconditionally.
    QString orden;
    QString titulo;
    QString titulos;
    QString campos;

    // Conditions can only narrow the result, as they are joined with AND. One that contains an OR
    // has to bring its own parentheses.
    void Donde(const QString& condicion, const QVariantList& v = {}) {
        condiciones << condicion;
        valores += v;
    }
    void Donde(const basListaIds::Condicion& c) { Donde(c.sql, c.valores); }
    /// Con `lista` escrita, solo las filas cuya columna está en ella (una lista mal escrita es un
    /// mensaje de negocio: no se lista nada).
    void DondeEnLista(const QString& columna, const QString& lista) {
        // A blank list means no limit rather than no rows, so the condition is left out. The
        // reading of the list happens here, before the window is opened.
        if (!lista.trimmed().isEmpty()) Donde(basListaIds::En(columna, basListaIds::Leer(lista)));
    }
    // With blnBaja true the disabled parts are offered together with the active ones, not on their
    // own.
    void SinBaja(bool blnBaja) {
        if (!blnBaja) Donde(SinBajaBusq);
    }
    // With the conditions "a = ?" and "b <> 0" and the order "2", the result is desde + " WHERE a
    // = ? AND b <> 0 ORDER BY 2". With no conditions the WHERE is dropped entirely, as happens in
    // FindPromotor.
    QString Sql() const {
        QString sql = desde;
        if (!condiciones.isEmpty()) sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
        return sql + QStringLiteral(" ORDER BY ") + orden;
    }
};

// Después de elegir: cargar la parte de Txt1, moverse a ella (si ya hay conjunto) o nada.
enum class TrasElegirBusq { Cargar, Mover, Nada };

// ---- las opciones de la instalación que dependen del usuario

qint64 UsuarioBusq() { return Sistema().UsuarioId; }

// Ids de una clave de una opción; sin valor, los de omisión.
QList<qint64> IdsDeOpcionBusq(const char* opcion, const char* clave, const char* omision) {
    // A written value replaces the default list as a whole; the two are not merged. To add a user
    // to the default "24,25", the option has to repeat 24 and 25 as well.
    const QString v = ValorOpcion(QString::fromLatin1(opcion), QString::fromLatin1(clave));
    return basListaIds::Leer(v.trimmed().isEmpty() ? QString::fromLatin1(omision) : v);
}

// ¿Está el usuario de la sesión en esa lista de la opción?
bool UsuarioEnOpcionBusq(const char* opcion, const char* clave, const char* omision) {
    return IdsDeOpcionBusq(opcion, clave, omision).contains(UsuarioBusq());
}

// VendedorPorUsuario: el vendedor del usuario de la sesión (0 = ninguno), de los pares
// "usuario=vendedor" del valor de la opción.
qint64 VendedorDelUsuarioBusq() {
    // The pairs are tried from left to right and the first one for the session user wins. With the
    // default text, user 39 gets vendor 7 and user 50 gets 0. BuscarNomCodBusq reads 0 as no
    // vendor limit, so a pair such as "39=0" has the same effect as no pair at all.
    const QString v = ValorOpcion(QStringLiteral("VendedorPorUsuario"));
    const QString pares = v.trimmed().isEmpty() ? QStringLiteral("35=1,36=2,37=3,38=4,39=7,34=6,40=8") : v;
    for (const QString& par : pares.split(QLatin1Char(','))) {
        const QStringList lados = par.split(QLatin1Char('='));
        // Both "35" and "35=1=2" stop the search with the business message. So does a trailing
        // comma, which leaves an empty last pair. Pairs after the matching one are not checked,
        // because the function has already returned.
        if (lados.size() != 2) throw ErrorErp::Negocio(basListaIds::MensajeListaInvalida());
        const QList<qint64> usuario = basListaIds::Leer(lados[0]);
        const QList<qint64> vendedor = basListaIds::Leer(lados[1]);
        // Each side must hold exactly one id, since one user maps to one vendor.
        if (usuario.size() != 1 || vendedor.size() != 1) throw ErrorErp::Negocio(basListaIds::MensajeListaInvalida());
        if (usuario[0] == UsuarioBusq()) return vendedor[0];
    }
    return 0;
}

// CategoriasPorUsuario: los usuarios de la opción ven solo sus categorías.
void CategoriasDelUsuarioBusq(ConsultaBusq& q) {
    // The option is tested first, so its lists are read only when it is on, and the category list
    // only for a user who is in "usuarios". The condition is added on top of strCategorias: with
    // "7,12" there and the default "12,13" here, user 40 sees category 12 alone.
    if (Opcion(QStringLiteral("CategoriasPorUsuario")) && UsuarioEnOpcionBusq("CategoriasPorUsuario", "usuarios", "40"))
        q.Donde(basListaIds::En(QStringLiteral("Clientes.CategoriaId"),
                                IdsDeOpcionBusq("CategoriasPorUsuario", "categorias", "12,13")));
}

// Las columnas de la búsqueda ampliada: la última, el correo o la dirección.
QString ColumnaCorreoBusq() {
    // The same option is tested again in TituloCorreoBusq. The two functions must change together,
    // or the heading would no longer describe the column.
    return Opcion(QStringLiteral("BusquedaConDireccion"))
               ? QStringLiteral("Clientes.Calle || ' ' || TRIM(CAST(Clientes.Nro AS VARCHAR(20))) AS Direccion")
               : QStringLiteral("Clientes.Email");
}
QString TituloCorreoBusq() {
    return Opcion(QStringLiteral("BusquedaConDireccion")) ? QStringLiteral("Direccion") : QStringLiteral("Email");
}

// Begins with a blank and the FROM, so it goes straight after the last selected column. The LEFT
// JOIN keeps parts that have no category, with a NULL in its place.
const QString JoinCategoriasBusq = QStringLiteral(" FROM Clientes LEFT JOIN Categorias ON Clientes.CategoriaId = "
                                                  "Categorias.CategoriaId");
// Has no FROM of its own, so it has to follow JoinCategoriasBusq.
const QString JoinProvinciasBusq = QStringLiteral(" LEFT JOIN AFIPProvincias ON Clientes.AFIPProvinciaId = "
                                                  "AFIPProvincias.AFIPProvinciaId");

// Abre la ventana y, con lo elegido, hace lo que sigue a la búsqueda.
void AbrirBusq(clsClientes& c, const ConsultaBusq& q, std::initializer_list<QWidget*> destinos, const QString& strTexto,
               TrasElegirBusq despues, bool ventanaPropia = false) {
    // The first box holds the id in all the searches, and the code below relies on that position.
    QWidget* const txt1 = *destinos.begin();
    // The boxes are registered before the window opens, because neither window call takes them as
    // an argument. Their order must be that of the selected columns.
    basUsuarios::FijarObjetos(destinos);
    if (ventanaPropia)
        basUsuarios::PG_AyudasInstancia(q.Sql(), q.titulo, q.titulos, q.campos, false, strTexto, q.valores);
    else
        basUsuarios::PG_Ayudas(q.Sql(), q.titulo, q.titulos, q.campos, false, strTexto, false, false, q.valores);
    // Txt1 puede tener todavía el id de antes (se canceló): esa parte se vuelve a cargar.
    const QString id = basUsuarios::LeerDestino(txt1);
    // An empty first box leaves the current part of the instance untouched. The Nada case also
    // stops here, because FindPromotor puts a section id in that box, and loading a part by it
    // would bring in an unrelated row.
    if (id.trimmed().isEmpty() || despues == TrasElegirBusq::Nada) return;
    // The box holds text, so it is turned into a number before it is used as a key. Text that
    // toLongLong cannot convert gives 0.
    const qlonglong clave = Formato::PrefijoNumerico(id).toLongLong();
    if (despues == TrasElegirBusq::Cargar) {
        c.GetByKey(clave);
    } else {
        // The set is examined before moving. When there is none, or it has no fields, Move is not
        // called and the boxes keep the chosen row although no part was loaded.
        const Recordset actual = c.GetStructure();
        if (!actual.IsNothing() && actual.FieldCount() > 0) c.Move(QStringLiteral("ClienteId"), clave);
    }
}

} // namespace

// ---- FindNom y FindCod: la búsqueda de todos los días

namespace {

// Lo que FindNom y FindCod tienen en común; `porNombre` elige el orden de las columnas y los
// filtros propios de FindNom.
void BuscarNomCodBusq(clsClientes& c, bool porNombre, QWidget* Txt1, QWidget* Txt2, QWidget* Txt3,
                      const QString& strTexto, bool blnBaja, bool blnCtaCte) {
    // Three exclusive forms of the query, tried in this order: SociosPorUsuario, BusquedaAmpliada
    // and the ordinary one. An option that only a later form reads has no effect while an earlier
    // one is on; for example, VendedorPorUsuario is not consulted under BusquedaAmpliada.
    ConsultaBusq q;
    q.titulo = TituloClientesBusq;
    // The column order decides three things at once: which box gets which value, how titulos and
    // campos must be listed, and what the order "2" sorts by. That is the name when porNombre is
    // true and the account number otherwise.
    const QString columnas = porNombre ? QStringLiteral("Clientes.ClienteId, Clientes.Nombre, Clientes.NroCtaCte")
                                       : QStringLiteral("Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre");
    q.titulos = porNombre ? QStringLiteral("ID#,Nombre*,NroCtaCte,Categoria") : QStringLiteral("ID#,NroCtaCte,Nombre,Categoria");
    q.campos = porNombre ? QStringLiteral("ClienteId,Nombre,NroCtaCte,Categoria") : QStringLiteral("ClienteId,NroCtaCte,Nombre,Categoria");
    q.orden = QStringLiteral("2");

    // In this form strCategorias works as a mode and not as a list: only exactly "7" or "8" adds a
    // condition, and "12,13" or "7,8" adds none. The value assigned here stays in the instance, so
    // it also reaches later searches and the navigation. strFiltroId is not used in this form.
    if (Opcion(QStringLiteral("SociosPorUsuario"))) {
        // La categoría 7 (asociados) se ve solo si es la parte del usuario (o, con "8", una de
        // las partes de la opción); las demás categorías, siempre.
        if (blnCtaCte)
            c.strCategorias = UsuarioEnOpcionBusq("SociosPorUsuario", "categoria8", "44") ? QStringLiteral("8")
                                                                                          : QStringLiteral("7");
        q.desde = QStringLiteral("SELECT ") + columnas + QStringLiteral(", Categorias.Nombre AS Categoria") + JoinCategoriasBusq;
        q.Donde(QStringLiteral("Clientes.ClienteId <> 0"));
        q.Donde(SinCuenta9999Busq);
        q.SinBaja(blnBaja);
        const QString cat = c.strCategorias.trimmed();
        if (cat == QLatin1String("7") || cat == QLatin1String("8")) {
            // The user's own part is in the list in both modes; "8" only adds the parts named by
            // the option.
            QList<qint64> propias{Sistema().Clienteid};
            if (cat == QLatin1String("8")) propias += IdsDeOpcionBusq("SociosPorUsuario", "partes", "");
            const basListaIds::Condicion en = basListaIds::En(QStringLiteral("Clientes.ClienteId"), propias);
            // In mode "7" with a user whose Clienteid is 120, part 120 of category 7 is listed,
            // part 121 of category 7 is not, and a part of category 3 is. A part with a NULL
            // category meets neither half and is left out. The outer parentheses are needed
            // because the other conditions are joined with AND.
            q.Donde(QStringLiteral("((%1 AND Clientes.CategoriaId = 7) OR Clientes.CategoriaId <> 7)").arg(en.sql), en.valores);
        }
    } else if (Opcion(QStringLiteral("BusquedaAmpliada"))) {
        // The added columns come after the first three, so the three boxes still receive id, name
        // and account, and the extra ones are there just to be seen in the window.
        q.desde = QStringLiteral("SELECT ") + columnas +
                  QStringLiteral(", Categorias.Nombre AS Categoria, AFIPProvincias.Nombre AS Provincia, Clientes.Localidad, ") +
                  ColumnaCorreoBusq() + JoinCategoriasBusq + JoinProvinciasBusq;
        q.titulos = (porNombre ? QStringLiteral("ID#,Nombre*,NroCtaCte,Categoria,Provincia,Localidad,")
                               : QStringLiteral("ID#,NroCtaCte,Nombre,Categoria,Provincia,Localidad,")) +
                    TituloCorreoBusq();
        q.campos = porNombre ? QStringLiteral("ClienteId,Nombre,NroCtaCte,Categoria,Provincia,Localidad,Email")
                             : QStringLiteral("ClienteId,NroCtaCte,Nombre,Categoria,Provincia,Email");
        q.Donde(QStringLiteral("Clientes.ClienteId <> 0"));
        q.SinBaja(blnBaja);
        q.DondeEnLista(QStringLiteral("Clientes.CategoriaId"), c.strCategorias);
        // Limiting by client ids belongs to the search by name. FindCod ignores strFiltroId, here
        // and in the ordinary form below.
        if (porNombre) q.DondeEnLista(QStringLiteral("Clientes.ClienteId"), c.strFiltroId);
    } else {
        // El vendedor del usuario (VendedorPorUsuario) o solo las cuentas desde 2000
        // (CuentasPorUsuario, cuando la pantalla pide las restricciones de cuenta corriente).
        const qint64 vendedor = Opcion(QStringLiteral("VendedorPorUsuario")) ? VendedorDelUsuarioBusq() : 0;
        const bool cuentas = Opcion(QStringLiteral("CuentasPorUsuario"));
        // The vendor limit takes precedence: a user tied to a vendor is not also held to the
        // accounts from 2000. The user list is read last, so it is not parsed when an earlier test
        // already fails.
        const bool desde2000 = vendedor == 0 && cuentas && blnCtaCte &&
                               UsuarioEnOpcionBusq("CuentasPorUsuario", "desde2000", "24,25");
        q.desde = QStringLiteral("SELECT ") + columnas + QStringLiteral(", Categorias.Nombre AS Categoria") + JoinCategoriasBusq;
        q.Donde(QStringLiteral("Clientes.ClienteId <> 0"));
        // The search by account hides 9999 from everyone. The search by name shows it except to
        // the users of "sin9999", handled further down.
        if (!porNombre) q.Donde(SinCuenta9999Busq);
        q.SinBaja(blnBaja);
        if (vendedor != 0) q.Donde(QStringLiteral("Clientes.VendedorId = ?"), {vendedor});
        // Account 2000 itself is included, and 1999 is the last one hidden.
        if (desde2000) q.Donde(QStringLiteral("Clientes.NroCtaCte >= 2000"));
        q.DondeEnLista(QStringLiteral("Clientes.CategoriaId"), c.strCategorias);
        CategoriasDelUsuarioBusq(q);
        if (porNombre) {
            q.DondeEnLista(QStringLiteral("Clientes.ClienteId"), c.strFiltroId);
            // Unlike the limit from 2000, this one does not wait for blnCtaCte; it applies to the
            // listed users in each search by name of this form.
            if (cuentas && UsuarioEnOpcionBusq("CuentasPorUsuario", "sin9999", "4")) q.Donde(SinCuenta9999Busq);
        }
    }
    AbrirBusq(c, q, {Txt1, Txt2, Txt3}, strTexto, TrasElegirBusq::Cargar);
}

// FindNomNoMdi y FindCodNoMdi: todas las partes en una ventana propia.
void BuscarSociosBusq(clsClientes& c, bool porNombre, QWidget* Txt1, QWidget* Txt2, QWidget* Txt3,
                      const QString& strTexto, bool blnBaja) {
    // The options that depend on the user are not consulted here. The limits are strCategorias,
    // the exclusion of id 0 and, unless blnBaja is true, that of the disabled parts.
    ConsultaBusq q;
    q.desde = porNombre ? QStringLiteral("SELECT Clientes.ClienteId, Clientes.Nombre, Clientes.NroCtaCte FROM Clientes")
                        : QStringLiteral("SELECT Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre FROM Clientes");
    q.Donde(QStringLiteral("Clientes.ClienteId <> 0"));
    q.SinBaja(blnBaja);
    q.DondeEnLista(QStringLiteral("Clientes.CategoriaId"), c.strCategorias);
    q.orden = QStringLiteral("2");
    q.titulo = QStringLiteral("Socios");
    q.titulos = porNombre ? QStringLiteral("ID#,Nombre*,NroCtaCte") : QStringLiteral("ID#,NroCtaCte,Nombre");
    q.campos = porNombre ? QStringLiteral("ClienteId,Nombre,NroCtaCte") : QStringLiteral("ClienteId,NroCtaCte,Nombre");
    // The final true asks AbrirBusq for the separate window. The choice is then loaded as in the
    // ordinary searches.
    AbrirBusq(c, q, {Txt1, Txt2, Txt3}, strTexto, TrasElegirBusq::Cargar, true);
}

// FindNomT y FindCodT: los dueños de camiones, una vez cada uno.
void BuscarCamionerosBusq(clsClientes& c, bool porNombre, QWidget* Txt1, QWidget* Txt2, QWidget* Txt3,
                          const QString& strTexto, bool blnBaja) {
    ConsultaBusq q;
    // The join gives one row per truck, so an owner with three trucks would appear three times
    // without DISTINCT. A DISTINCT query can generally be sorted only by something it selects, and
    // "2" meets that by pointing at a selected column.
    q.desde = (porNombre ? QStringLiteral("SELECT DISTINCT Clientes.ClienteId, Clientes.Nombre, Clientes.NroCtaCte")
                         : QStringLiteral("SELECT DISTINCT Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre")) +
              QStringLiteral(" FROM Clientes INNER JOIN ClientesCamiones ON Clientes.ClienteId = ClientesCamiones.ClienteId");
    // The only condition of this query: with blnBaja true it runs without a WHERE, and
    // strCategorias does not limit it.
    q.SinBaja(blnBaja);
    q.orden = QStringLiteral("2");
    q.titulo = TituloClientesBusq;
    q.titulos = porNombre ? QStringLiteral("ID#,Nombre*,NroCtaCte") : QStringLiteral("ID#,NroCtaCte,Nombre");
    q.campos = porNombre ? QStringLiteral("ClienteId,Nombre,NroCtaCte") : QStringLiteral("ClienteId,NroCtaCte,Nombre");
    AbrirBusq(c, q, {Txt1, Txt2, Txt3}, strTexto, TrasElegirBusq::Mover);
}

// FindNomTaller y FindCodTaller: un renglón por camión de una parte habilitada.
void BuscarVehiculosBusq(clsClientes& c, bool porNombre, std::initializer_list<QWidget*> destinos,
                         const QString& strTexto) {
    ConsultaBusq q;
    // No DISTINCT here, because each truck is a choice of its own and the same part may fill
    // several rows. RTRIM removes the padding blanks that would otherwise separate the pieces of
    // the vehicle text.
    q.desde = (porNombre ? QStringLiteral("SELECT Clientes.ClienteId, Clientes.Nombre, Clientes.NroCtaCte, ")
                         : QStringLiteral("SELECT Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre, ")) +
              QStringLiteral("RTRIM(ClientesCamiones.ChasisDominio) || '-' || RTRIM(T_Marcas.Nombre) || ' ' || "
                             "RTRIM(ClientesCamiones.modelo) AS vehiculo, ClientesCamiones.ClienteCamionId "
                             "FROM Clientes INNER JOIN ClientesCamiones ON Clientes.ClienteId = ClientesCamiones.ClienteId "
                             "INNER JOIN T_Marcas ON ClientesCamiones.ChasisMarca = T_Marcas.marcaid");
    q.SinBaja(false);
    q.orden = QStringLiteral("2");
    q.titulo = TituloClientesBusq;
    q.titulos = porNombre ? QStringLiteral("ID#,Nombre,NroCtaCte,Vehiculo,VehiculoId")
                          : QStringLiteral("ID#,NroCtaCte,Nombre,Vehiculo,VehiculoId");
    q.campos = porNombre ? QStringLiteral("ClienteId,Nombre,NroCtaCte,Vehiculo,ClienteCamionId")
                         : QStringLiteral("ClienteId,NroCtaCte,Nombre,Vehiculo,ClienteCamionId");
    // Five columns for five boxes. What gets loaded is the part in the first one; the truck is
    // known to the caller only through the id in the last.
    AbrirBusq(c, q, destinos, strTexto, TrasElegirBusq::Cargar);
}

// FindNomV y FindCodV: las partes de un vendedor.
void BuscarDeVendedorBusq(clsClientes& c, bool porNombre, QWidget* Txt1, QWidget* Txt2, QWidget* Txt3,
                          qint64 vendedor, const QString& strTexto, bool blnBaja) {
    ConsultaBusq q;
    q.desde = (porNombre ? QStringLiteral("SELECT Clientes.ClienteId, Clientes.Nombre, Clientes.NroCtaCte")
                         : QStringLiteral("SELECT Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre")) +
              QStringLiteral(", Categorias.Nombre AS Categoria") + JoinCategoriasBusq;
    // The vendor is compared as it comes: 0 is not a request for all vendors, it looks for parts
    // whose VendedorId is 0.
    q.Donde(QStringLiteral("Clientes.VendedorId = ?"), {vendedor});
    q.SinBaja(blnBaja);
    q.DondeEnLista(QStringLiteral("Clientes.CategoriaId"), c.strCategorias);
    q.orden = QStringLiteral("2");
    q.titulo = TituloClientesBusq;
    q.titulos = porNombre ? QStringLiteral("ID#,Nombre,NroCtaCte,Categoria") : QStringLiteral("ID#,NroCtaCte,Nombre,Categoria");
    q.campos = porNombre ? QStringLiteral("ClienteId,Nombre,NroCtaCte,Categoria") : QStringLiteral("ClienteId,NroCtaCte,Nombre,Categoria");
    AbrirBusq(c, q, {Txt1, Txt2, Txt3}, strTexto, TrasElegirBusq::Cargar);
}

// FindCuit, FindDni, FindTel y FindMovil: por una columna de la parte, con su dirección.
void BuscarPorColumnaBusq(clsClientes& c, const QString& columna, QWidget* Txt1, QWidget* Txt2, QWidget* Txt3,
                          const QString& strTexto, bool blnBaja) {
    // The column name is inserted into the SQL as text, because a name cannot be bound as a value.
    // The callers pass fixed names, and a new one must do the same and never pass typed text.
    ConsultaBusq q;
    // The CASE matters because joining text with a NULL gives NULL, so a part without a street
    // number would lose its whole address. With street "Sur", number 450 and town "Salta" the
    // column reads "Sur 450 - Salta"; without a number the street and the town still show.
    q.desde = QStringLiteral("SELECT Clientes.ClienteId, Clientes.%1, Clientes.Nombre, Clientes.Calle || ' ' || "
                             "CASE WHEN Clientes.Nro IS NULL THEN '' ELSE TRIM(CAST(Clientes.Nro AS VARCHAR(20))) END || "
                             "' - ' || Clientes.Localidad AS loc, Categorias.Nombre AS Categoria")
                  .arg(columna) +
              JoinCategoriasBusq;
    // Comparing NULL with 0 is not true either, so parts with no account number at all are left
    // out together with those at 0.
    q.Donde(QStringLiteral("Clientes.NroCtaCte <> 0"));
    q.SinBaja(blnBaja);
    q.orden = QStringLiteral("2");
    q.titulo = TituloClientesBusq;
    // The real column name also serves as the heading, so the search by phone shows "Tel1".
    q.titulos = QStringLiteral("ID#,%1,Nombre,Localidad,Categoria").arg(columna);
    q.campos = QStringLiteral("ClienteId,%1,Nombre,loc,Categoria").arg(columna);
    AbrirBusq(c, q, {Txt1, Txt2, Txt3}, strTexto, TrasElegirBusq::Cargar);
}

// FindGarantia y FindIntegrante: una persona de la parte (garantía o integrante) y su titular.
void BuscarPersonasBusq(clsClientes& c, const QString& tabla, const QString& titulo, const QString& titulos,
                        QWidget* Txt1, QWidget* Txt2, const QString& strTexto, const QString& condicion) {
    ConsultaBusq q;
    // The query starts from the persons, giving one row for each of them: a holder with three
    // members appears three times under different names. The INNER JOIN drops persons whose holder
    // does not exist. arg() puts the table name in every %1.
    q.desde = QStringLiteral("SELECT Clientes.ClienteId, %1.Nombre, Clientes.Nombre AS Socio, %1.NroDoc, "
                             "Categorias.Nombre AS Categoria FROM %1 INNER JOIN Clientes ON %1.ClienteId = Clientes.ClienteId "
                             "LEFT JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId")
                  .arg(tabla);
    // An empty condition must not reach Donde: it would count as one more and leave a WHERE with
    // nothing after it.
    if (!condicion.isEmpty()) q.Donde(condicion);
    // Qualified with the table because Clientes and Categorias also have a Nombre; the sort is by
    // the person, not by the holder.
    q.orden = tabla + QStringLiteral(".Nombre");
    q.titulo = titulo;
    q.titulos = titulos;
    q.campos = QStringLiteral("ClienteId,Nombre,Socio,Nrodoc,Categoria");
    AbrirBusq(c, q, {Txt1, Txt2}, strTexto, TrasElegirBusq::Cargar);
}

} // namespace

// A default QVariant converts to false, so a caller that omits extra gets the search without
// disabled parts.
void clsClientes::Find(QWidget* Txt1, QWidget* Txt2, const QString& strTexto, const QVariant& extra) {
    const bool blnBaja = extra.toBool();
    ConsultaBusq q;
    q.titulo = TituloClientesBusq;
    q.orden = QStringLiteral("Clientes.Nombre");
    q.Donde(QStringLiteral("Clientes.ClienteId <> 0"));
    // The wide form leaves out two limits of the ordinary one: it still offers account 9999 and
    // does not apply CategoriasPorUsuario.
    if (Opcion(QStringLiteral("BusquedaAmpliada"))) {
        q.desde = QStringLiteral("SELECT Clientes.ClienteId, Clientes.Nombre, Clientes.NroCtaCte, Clientes.CUIT, "
                                 "Categorias.Nombre AS Categoria, AFIPProvincias.Nombre AS Provincia, Clientes.Localidad, ") +
                  ColumnaCorreoBusq() + JoinCategoriasBusq + JoinProvinciasBusq;
        q.titulos = QStringLiteral("ID#,Cliente*,NroCta,CUIT,Categoria,Provincia,Localidad,") + TituloCorreoBusq();
        q.campos = QStringLiteral("ClienteId,Nombre,NroCtaCte,CUIT,Categoria,Provincia,Localidad,Email");
        q.SinBaja(blnBaja);
        q.DondeEnLista(QStringLiteral("Clientes.CategoriaId"), strCategorias);
    } else {
        // One name feeds the SELECT, the heading and the field list, so the three cannot disagree.
        const QString documento = Opcion(QStringLiteral("DocumentoEnLugarDeCuit")) ? QStringLiteral("NroDoc")
                                                                                    : QStringLiteral("CUIT");
        q.desde = QStringLiteral("SELECT Clientes.ClienteId, Clientes.Nombre, Clientes.NroCtaCte, Clientes.%1, "
                                 "Categorias.Nombre AS Categoria")
                      .arg(documento) +
                  JoinCategoriasBusq;
        q.titulos = QStringLiteral("ID#,Cliente*,NroCta,%1,Categoria").arg(documento);
        q.campos = QStringLiteral("ClienteId,Nombre,NroCtaCte,%1,Categoria").arg(documento);
        // Sin las deshabilitadas, tampoco la cuenta 9999.
        if (!blnBaja) {
            q.SinBaja(false);
            q.Donde(SinCuenta9999Busq);
        }
        q.DondeEnLista(QStringLiteral("Clientes.CategoriaId"), strCategorias);
        CategoriasDelUsuarioBusq(q);
    }
    AbrirBusq(*this, q, {Txt1, Txt2}, strTexto, TrasElegirBusq::Cargar);
}

// An active member of a disabled holder is still listed, and choosing it loads that holder.
void clsClientes::FindIntegrante(QWidget* Txt1, QWidget* Txt2, const QString& strTexto, bool blnBaja) {
    // La marca de baja es la del integrante, no la del titular.
    BuscarPersonasBusq(*this, QStringLiteral("ClientesSocios"), QStringLiteral("Integrantes Grupo Familiar"),
                       QStringLiteral("ID#,Integrante*,Titular,NroDoc,Categoria"), Txt1, Txt2, strTexto,
                       blnBaja ? QString() : QStringLiteral("(ClientesSocios.BajAfi <> 1 OR ClientesSocios.BajAfi IS NULL)"));
}

// RTRIM makes a name padded with blanks compare equal to '', '.' or '0'. A NULL name is left out
// too, since NOT IN is not true for NULL.
void clsClientes::FindGarantia(QWidget* Txt1, QWidget* Txt2, const QString& strTexto, bool) {
    BuscarPersonasBusq(*this, QStringLiteral("ClientesReferencias"), QStringLiteral("Garantías de Socios"),
                       QStringLiteral("ID#,Garantia*,Titular,NroDoc,Categoria"), Txt1, Txt2, strTexto,
                       QStringLiteral("RTRIM(ClientesReferencias.Nombre) NOT IN ('', '.', '0')"));
}

void clsClientes::FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja,
                          bool blnCtaCte) {
    BuscarNomCodBusq(*this, false, Txt1, Txt2, Txt3, strTexto, blnBaja, blnCtaCte);
}

void clsClientes::FindPromotor(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool) {
    ConsultaBusq q;
    q.desde = QStringLiteral("SELECT SeccionId, Nombre, Localidad FROM Secciones");
    q.orden = QStringLiteral("2");
    q.titulo = QStringLiteral("Promotores");
    q.titulos = QStringLiteral("ID,Nombre,Localidad");
    q.campos = QStringLiteral("SeccionId,Nombre,Localidad");
    AbrirBusq(*this, q, {Txt1, Txt2, Txt3}, strTexto, TrasElegirBusq::Nada);
}

void clsClientes::FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja,
                          bool blnCtaCte) {
    BuscarNomCodBusq(*this, true, Txt1, Txt2, Txt3, strTexto, blnBaja, blnCtaCte);
}

// Both lists apply at once: a part must be in a category of strCategorias and among the ids of
// strFiltroId when both are written. The options that depend on the user are not read here.
void clsClientes::FindNomEmail(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja,
                               bool) {
    ConsultaBusq q;
    q.desde = QStringLiteral("SELECT Clientes.ClienteId, Clientes.Nombre, Clientes.NroCtaCte, Clientes.Email") +
              JoinCategoriasBusq + JoinProvinciasBusq;
    // Un correo de más de seis letras (sin contar los blancos del final).
    q.Donde(QStringLiteral("LENGTH(RTRIM(Clientes.Email)) > 6"));
    q.Donde(QStringLiteral("Clientes.ClienteId <> 0"));
    q.SinBaja(blnBaja);
    q.DondeEnLista(QStringLiteral("Clientes.CategoriaId"), strCategorias);
    q.DondeEnLista(QStringLiteral("Clientes.ClienteId"), strFiltroId);
    q.orden = QStringLiteral("2");
    q.titulo = TituloClientesBusq;
    q.titulos = QStringLiteral("ID#,Nombre*,NroCtaCte,Email");
    q.campos = QStringLiteral("ClienteId,Nombre,NroCtaCte,Email");
    AbrirBusq(*this, q, {Txt1, Txt2, Txt3}, strTexto, TrasElegirBusq::Cargar);
}

void clsClientes::FindCodT(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja) {
    BuscarCamionerosBusq(*this, false, Txt1, Txt2, Txt3, strTexto, blnBaja);
}

void clsClientes::FindCodV(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 vendedor, const QString& strTexto,
                           bool blnBaja) {
    BuscarDeVendedorBusq(*this, false, Txt1, Txt2, Txt3, vendedor, strTexto, blnBaja);
}

void clsClientes::FindNomT(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja) {
    BuscarCamionerosBusq(*this, true, Txt1, Txt2, Txt3, strTexto, blnBaja);
}

void clsClientes::FindNomV(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 vendedor, const QString& strTexto,
                           bool blnBaja) {
    BuscarDeVendedorBusq(*this, true, Txt1, Txt2, Txt3, vendedor, strTexto, blnBaja);
}

void clsClientes::FindNomTaller(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, QWidget* txt5,
                                const QString& strTexto) {
    BuscarVehiculosBusq(*this, true, {Txt1, Txt2, Txt3, txt4, txt5}, strTexto);
}

void clsClientes::FindCodTaller(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, QWidget* txt5,
                                const QString& strTexto) {
    BuscarVehiculosBusq(*this, false, {Txt1, Txt2, Txt3, txt4, txt5}, strTexto);
}

void clsClientes::FindCodNoMdi(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja,
                               bool) {
    BuscarSociosBusq(*this, false, Txt1, Txt2, Txt3, strTexto, blnBaja);
}

void clsClientes::FindNomNoMdi(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja,
                               bool) {
    BuscarSociosBusq(*this, true, Txt1, Txt2, Txt3, strTexto, blnBaja);
}

void clsClientes::FindTel(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja) {
    BuscarPorColumnaBusq(*this, QStringLiteral("Tel1"), Txt1, Txt2, Txt3, strTexto, blnBaja);
}

void clsClientes::FindDni(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja) {
    BuscarPorColumnaBusq(*this, QStringLiteral("NroDoc"), Txt1, Txt2, Txt3, strTexto, blnBaja);
}

void clsClientes::FindMovil(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja) {
    BuscarPorColumnaBusq(*this, QStringLiteral("Movil"), Txt1, Txt2, Txt3, strTexto, blnBaja);
}

void clsClientes::FindCuit(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto, bool blnBaja) {
    BuscarPorColumnaBusq(*this, QStringLiteral("CUIT"), Txt1, Txt2, Txt3, strTexto, blnBaja);
}
