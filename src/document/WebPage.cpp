/*
 * Builds and writes the web page a picture is saved as. writeWebPage makes the files folder beside
 * the page, writes the background there as BMP and JPEG, and copies the music and each animation's
 * GIF, stopping at the first failure. Only then does it compose the text with webPageText and
 * write it through a QSaveFile. webPageText places each animation with placementOf, formats
 * numbers with numberText and escapes names and links with addressText and attributeText. The text
 * is raw bytes with CRLF line ends, and user text is encoded as UTF-8.
 */
#include "document/WebPage.h"

#include "document/FileCopy.h"
#include "document/PictureFile.h"
#include "document/SaveTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

namespace brivo {

namespace {

// The line end of the whole page text, the same on every platform.
constexpr char CRLF[] = "\r\n";

QByteArray bytesOf(const QString &text) { return text.toUtf8(); }

} // namespace

double roundHalfEven(double value, int decimals)
{
    // Example: with 0 decimals, 2.5 gives 2 and 3.5 gives 4; with 2 decimals, 0.125 is scaled to
    // 12.5, rounded to 12 and gives 0.12.
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds in the default mode: halves to the even neighbour.
    return std::nearbyint(value * scale) / scale;
}

PagePlacement placementOf(const QRectF &boundsTwips, QSizeF canvasTwips)
{
    PagePlacement p;
    // A canvas without area would mean dividing by zero; all four percentages stay 0 instead.
    if (canvasTwips.width() <= 0 || canvasTwips.height() <= 0)
        return p;
    // Example: a left edge of 1440 twips on a canvas 4800 wide gives 30; 1000 of 3000 gives
    // 33.333… and so 33.33.
    p.left = roundHalfEven(boundsTwips.left() / canvasTwips.width() * 100, 2);
    p.top = roundHalfEven(boundsTwips.top() / canvasTwips.height() * 100, 2);
    p.width = roundHalfEven(boundsTwips.width() / canvasTwips.width() * 100, 2);
    // The height is first rounded to whole twips, then its percentage to a whole number: 1199.6
    // twips of 4800 gives 1200 and then 25.
    p.height = roundHalfEven(roundHalfEven(boundsTwips.height()) / canvasTwips.height() * 100);
    return p;
}

QString numberText(double value)
{
    // Zero, infinities and NaN are all written as "0".
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e'))) {
        // Very large or very small: written out in full, never with an exponent.
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        // Fourteen minus the magnitude keeps about 15 significant digits. 1.5e-7 has magnitude -7
        // and is written with 21 decimals; once its trailing zeros are dropped it becomes
        // "0.00000015". 1e20 gets no decimals and no point.
        text = QString::number(value, 'f', std::max(0, 14 - magnitude));
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
    // Only the zero before the point goes: "0.25" becomes ".25" and "-0.5" becomes "-.5".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString attributeText(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    // Each character is looked at once, so the '&' of an escape just added is never escaped again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': safe += QStringLiteral("&amp;"); break;
        case '<': safe += QStringLiteral("&lt;"); break;
        case '>': safe += QStringLiteral("&gt;"); break;
        case '"': safe += QStringLiteral("&quot;"); break;
        default: safe += c;
        }
    }
    return safe;
}

QString addressText(const QString &name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        switch (c.unicode()) {
        // '%' is coded in the same single pass as the rest, so a "%20" added here is not coded a
        // second time; "My Pic#1" gives "My%20Pic%231".
        case '%': safe += QStringLiteral("%25"); break;
        case '#': safe += QStringLiteral("%23"); break;
        case '?': safe += QStringLiteral("%3F"); break;
        case '\'': safe += QStringLiteral("%27"); break;
        case ' ': safe += QStringLiteral("%20"); break;
        case '\t': safe += QStringLiteral("%09"); break;
        case '\\': safe += QStringLiteral("%5C"); break;
        default: safe += c;
        }
    }
    // Characters this pass leaves alone, such as '&' or '"', are then made safe for the attribute.
    return attributeText(safe);
}

QList<int> livingAnimationSlots(int animationInd, const QString &aniStr)
{
    QList<int> living;
    // Slots count from 1. With animationInd 3 and aniStr "[2]", slots 1 and 3 are living; the
    // brackets keep "[12]" from marking slot 1.
    for (int i = 1; i <= animationInd; ++i)
        if (!aniStr.contains(QStringLiteral("[%1]").arg(i)))
            living << i;
    return living;
}

QByteArray webPageText(const WebPage &page, const QString &filesFolder, bool backJpgExists)
{
    // The folder name is address-coded once and reused in every src below.
    const QByteArray folder = bytesOf(addressText(filesFolder));
    QByteArray text;
    text += "<html>";
    text += CRLF;
    text += "<title>My Test</title>";
    text += CRLF;
    // The jump is written only when a page to jump to is named; its seconds go through numberText.
    if (!page.autoLoadName.isEmpty()) {
        text += CRLF;
        text += "<meta http-equiv=\"refresh\"  content=\"" + bytesOf(numberText(page.autoLoadSeconds)) + ";URL='" +
                bytesOf(addressText(page.autoLoadName)) + "'\" />";
        text += CRLF;
        text += CRLF;
    }
    text += CRLF;
    text += CRLF;
    text += page.templateText;
    text += CRLF;
    text += CRLF;
    text += "<IMG SRC=\"" + folder + (backJpgExists ? "\\back.jpg" : "\\back.bmp") + "\" width=100% height=100%>";
    if (!page.musicFile.isEmpty()) {
        text += CRLF;
        text += "<EMBED height=1 width=1 src=" + folder + "\\Music.mp3>";
        text += CRLF;
    }
    for (const WebPageAnimation &a : page.animations) {
        // Each animation is placed relative to the canvas size, and its slot names both the GIF
        // and its alt text, matching the file writeWebPage copies for it.
        const PagePlacement at = placementOf(a.bounds, page.canvasTwips);
        const QByteArray n = QByteArray::number(a.slot);
        const QByteArray image = "<img border=0" + QByteArray(CRLF) + "src=\"" + folder + "\\" + n + ".gif\" alt=" + n +
                                 ".gif style = 'position:absolute; top:" + bytesOf(numberText(at.top)) +
                                 "%; left:" + bytesOf(numberText(at.left)) + "%; width:" +
                                 bytesOf(numberText(at.width)) + "%; height:" + bytesOf(numberText(at.height)) +
                                 "%'visibility:visible;'>";
        text += CRLF;
        text += CRLF;
        // With a hyperlink, the image is wrapped in a link to that name plus ".html".
        if (a.hyperlink.isEmpty())
            text += image;
        else
            text += "<a href=\"" + bytesOf(attributeText(a.hyperlink)) + ".html\">" + image + CRLF + "</a>";
    }
    text += CRLF;
    text += "</body>";
    text += CRLF;
    text += "</html>";
    text += CRLF;
    return text;
}

SaveResult writeWebPage(const WebPage &page, const QString &pagePath)
{
    const QFileInfo pageInfo(pagePath);
    const QString TempFolName = filesFolderName(pageInfo.fileName());
    const QDir files(pageInfo.dir().filePath(TempFolName));
    // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!files.mkpath(QStringLiteral(".")))
        return SaveResult::failure(files.path(), QStringLiteral("The folder could not be created."));
    // The background files come first. A failure returns that file's result, and any files already
    // written stay in place.
    if (SaveResult r = savePicture(page.background, PictureFormat::Bmp, files.filePath(QStringLiteral("back.bmp"))); !r)
        return r;
    if (SaveResult r = savePicture(page.background, PictureFormat::Jpeg, files.filePath(QStringLiteral("back.jpg"))); !r)
        return r;
    if (!page.musicFile.isEmpty())
        if (SaveResult r = copyFile(page.musicFile, files.filePath(QStringLiteral("Music.mp3"))); !r)
            return r;
    for (const WebPageAnimation &a : page.animations)
        if (SaveResult r = copyFile(a.gifFile, files.filePath(QStringLiteral("%1.gif").arg(a.slot))); !r)
            return r;
    const bool backJpg = QFileInfo::exists(files.filePath(QStringLiteral("back.jpg")));
    // QSaveFile writes to a temporary file that replaces the page only on commit, so a failed save
    // keeps any earlier page.
    QSaveFile out(pagePath);
    if (!out.open(QIODevice::WriteOnly))
        return SaveResult::failure(pagePath, out.errorString());
    const QByteArray text = webPageText(page, TempFolName, backJpg);
    // A short write fails before commit is reached, so the temporary file is discarded.
    if (out.write(text) != text.size() || !out.commit())
        return SaveResult::failure(pagePath, out.errorString());
    return SaveResult::success();
}

} // namespace brivo
