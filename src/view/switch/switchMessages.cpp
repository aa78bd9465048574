// The switch layer's message, fixed per short locale (not in the text
// catalogue); "*" is the row every other locale takes.
#include "src/view/switch/switchMessages.h"

#include <string_view>
#include <utility>

namespace {

// The views point at string literals, which live for the whole run, so the table needs no
// allocation and no set-up at start. The "*" row has to stay first, because the fallback reads
// index 0 and does not search for "*". Keys are matched whole: "pt-br" has a row of its own
// although its text equals the "pt" one, since without it a "pt-br" player would get the English
// text and not the Portuguese.
constexpr std::pair<std::string_view, std::string_view> kMessages[] = {
    {"*", "Switch to the original now - you play the same app as before and that with your account and you also secure the bonus. This app will be switched off in a few days."},
    {"de", "Wechsel jetzt zum Original - Du spielst die gleiche App wie bisher und das mit deinem Account und sicherst dir zusätzlich den Bonus. Diese App wird in wenigen Tagen abgeschaltet."},
    {"tr", "Şimdi orijinaline geçin - hesabınızla daha önce olduğu gibi aynı uygulamayı oynarsınız ve bonusu da güvence altına alırsınız. Bu uygulama birkaç gün içinde kapatılacak."},
    {"pt", "Mude para o original agora - você joga o mesmo aplicativo de antes e com a sua conta e também garante o bônus. Este aplicativo será desativado em alguns dias."},
    {"pt-br", "Mude para o original agora - você joga o mesmo aplicativo de antes e com a sua conta e também garante o bônus. Este aplicativo será desativado em alguns dias."},
    {"es", "Cambie al original ahora: juega la misma aplicación que antes y con su cuenta y también asegura el bono. Esta aplicación se apagará en unos días."},
    {"da", "Skift til originalen nu - du spiller den samme app som før og den med din konto, og du sikrer også bonus. Denne app slukkes om et par dage."},
    {"sv", "Byt till originalet nu - du spelar samma app som tidigare och det med ditt konto och du säkrar också bonusen. Denna app kommer att stängas av om några dagar."},
    {"it", "Passa ora all'originale: giochi con la stessa app di prima e con il tuo account e garantisci anche il bonus. Questa app verrà disattivata tra qualche giorno."},
    {"ru", "Переключитесь на оригинал сейчас - вы играете в то же приложение, что и раньше, и со своей учетной записью, а также получаете бонус. Это приложение будет выключено через несколько дней."},
    {"ro", "Treceți la original acum - jucați aceeași aplicație ca înainte și asta cu contul dvs. și veți asigura și bonusul. Această aplicație va fi oprită în câteva zile."},
    {"fr", "Passez à l'original maintenant - vous jouez la même application qu'auparavant et avec votre compte et vous obtenez également le bonus. Cette application sera désactivée dans quelques jours."},
    {"nl", "Schakel nu over naar het origineel - je speelt dezelfde app als voorheen en dat met je account en je beveiligt ook de bonus. Deze app wordt over enkele dagen uitgeschakeld."},
    {"cs", "Přepněte na původní nyní - hrajete stejnou aplikaci jako dříve a to se svým účtem a také si zajistíte bonus. Tato aplikace bude za několik dní vypnuta."},
    {"hu", "Váltson az eredetire most - ugyanazt az alkalmazást játssza, mint korábban, és ugyanazt az alkalmazást a fiókjával, és ezzel biztosítja a bónuszt is. Ez az alkalmazás néhány napon belül ki lesz kapcsolva."},
    {"pl", "Przełącz się teraz na wersję oryginalną - grasz na tej samej aplikacji co wcześniej na swoim koncie, a także zabezpieczasz bonus. Ta aplikacja zostanie wyłączona za kilka dni."},
};

}  // namespace

// Walks the table from the top and copies the first match into a string the caller owns. "de"
// stops at the second row; "fr-ca" passes all rows, as "fr" is not tried for it, and ends at the
// fallback. A new language therefore needs only a new row, placed anywhere after the first.
std::string switchLayerMessage(const std::string& shortLocale) {
    for (const auto& [locale, text] : kMessages) {
        // The comparison is exact and case-sensitive, so "DE" or "pt-BR" finds no row. The text is
        // converted explicitly, as a string_view does not turn into a std::string by itself.
        if (locale == shortLocale) return std::string(text);
    }
    // Reached by unknown and empty locales alike, so the caller gets a text for any input.
    return std::string(kMessages[0].second);
}
