/*
 * Bakes two web pages that each carry their picture inside the HTML. The splash is painted,
 * cropped, written to a scratch file, read back as bytes and turned into a base64 data address.
 * That address, the shared style and one of the two body texts are then joined into a page. The
 * banner is made once and handed to both pages.
 */
#include "ui/pages.hpp"

#include <fstream>
#include <iterator>

#include "kit/paint/image_file.hpp"
#include "ui/splash.hpp"

namespace art {

namespace {

constexpr const char* style = R"(
body { margin: 0; padding: 2rem 1rem; background: #171a3a linear-gradient(#171a3a, #6b4479) fixed; color: #5b3428;
       font: 1.1rem/1.6 Montserrat, system-ui, sans-serif; }
main { max-width: 46rem; margin: auto; padding-bottom: 1.5rem; overflow: hidden; border: .4rem solid #f6bd4a;
       border-radius: 1.4rem; background: #fbf0da; box-shadow: 0 1rem 3rem #0008; }
img { display: block; width: 100%; }
h1, h2, p, dl { margin: 1rem 8%; }
h1 { margin-top: 1.8rem; color: #9c2a44; font-size: 2.2rem; line-height: 1.15; }
h2 { padding-top: 1rem; border-top: 2px dashed #d9b48c; color: #24605a; font-size: 1.2rem; }
dt { font-weight: bold; }
dd { margin: 0 0 .7rem; }
)";

constexpr const char* about = R"(
<h1>About Pindrel</h1>
<p>Pindrel has chased one squirrel up one tree all his life. One morning he wakes up on the Moon, house and all, and
finds that he has not been invited to a party.</p>
<h2>Who is who</h2>
<dl>
<dt>Pindrel</dt><dd>A dog. Would like to go home, by way of the party.</dd>
<dt>Vizeruvorid</dt><dd>Chief of the squirrels of the Moon. Bears a grudge, and a monocle.</dd>
<dt>The crat</dt><dd>Part cat, part rat, all doorman.</dd>
</dl>
<h2>How it was made</h2>
<p>No paper was cut. Every picture, sound and film is made by the game's own code, with the help of Cairo, Pango,
FluidSynth and FFmpeg, and reaches you through SDL and OpenAL. The letters are Montserrat and Bebas Neue, and the band
plays on instruments from the MuseScore General sound font.</p>
)";

constexpr const char* anniversary = R"(
<h1>Happy anniversary</h1>
<p>Thank you for coming back. Nothing has been moved while you were away, apart from the house.</p>
<h2>To mark the day</h2>
<dl>
<dt>Change the record</dt><dd>In the settings, TRACK swaps the worn old recordings for the restored ones.</dd>
<dt>Start afresh</dt><dd>RESTART puts everything back, the dog included.</dd>
<dt>Go for a walk</dt><dd>If there is a real dog near you, it has been waiting all this time.</dd>
</dl>
<h2>A message from Vizeruvorid</h2>
<p><i>&ldquo;No comment.&rdquo;</i></p>
)";

// Each group of three bytes becomes four digits of six bits, and a short last group is padded with
// '='. For "Ma" the group is 77 << 16 | 97 << 8, whose six-bit parts are 19, 22 and 4, so the
// result is "TWE=". Empty input gives empty text.
std::string base64(const std::string& bytes) {
    constexpr const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t first = 0; first < bytes.size(); first += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - first);
        unsigned group = 0;
        // The cast matters where char is signed: a byte above 127 would otherwise be negative and
        // set the bits of its neighbours.
        for (std::size_t k = 0; k < count; ++k) group |= static_cast<unsigned char>(bytes[first + k]) << (16 - 8 * k);
        // A group of count bytes fills count + 1 digits, hence k <= count. The shift binds more
        // tightly than the mask.
        for (std::size_t k = 0; k < 4; ++k) text += k <= count ? digits[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

// The crop keeps rows 96 to 672 of the 768, which makes the banner 16 to 9. The file has to be
// finished before the stream opens it, and it is read as binary so that no byte is altered on the
// way.
std::string bannerAddress(const Tray& tray) {
    const std::filesystem::path file = tray.scratchFile("banner.jpg");
    writeImage(file, painted({1024, 768}, drawSplash, 1).cropped({0, 96, 1024, 576}).image());
    std::ifstream stream(file, std::ios::binary);
    return "data:image/jpeg;base64," + base64({std::istreambuf_iterator<char>(stream), {}});
}

// Nothing is escaped here, so the title and body must already be valid HTML. The banner sits
// between single quotes, a character that base64 doesn't use.
std::string page(const std::string& title, const std::string& banner, const std::string& body) {
    return "<!doctype html>\n<html lang='en'>\n<meta charset='utf-8'>\n"
           "<meta name='viewport' content='width=device-width, initial-scale=1'>\n<title>" +
           title + "</title>\n<style>" + style +
           "</style>\n<main>\n<img alt='Pindrel, asleep in the crescent Moon' src='" + banner + "'>" + body +
           "</main>\n</html>\n";
}

}  // namespace

void addPages(Cookbook& cookbook) {
    cookbook.add("ui/pages", [](Tray& tray) {
        const std::string banner = bannerAddress(tray);
        tray.putBytes("pages/about.html", page("About Pindrel", banner, about));
        tray.putBytes("pages/anniversary.html", page("Happy anniversary, Pindrel", banner, anniversary));
    });
}

}  // namespace art
