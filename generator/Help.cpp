// "Help": the help documents, HTML pages that the help window shows with
// their formatting. They keep to what Qt's rich-text engine draws:
// headings, paragraphs, lists, tables, colours, bold text, font sizes and
// pictures. The list of documents shows files only, so the pictures live in
// the sub-folder "Pictures" and the pages name them relative to themselves.
#include "Generator.h"
#include "GifWriter.h"
#include "SmallPictures.h"

#include <QImage>

namespace gen {

namespace {

// One style sheet placed in the head of every page.
const char *PageStyle = R"(<style type="text/css">
  body { font-family: sans-serif; font-size: 14pt; color: #2a1e3b; background-color: #fffdf4; }
  h1 { color: #e8334a; font-size: 26pt; }
  h2 { color: #286ee6; font-size: 18pt; margin-top: 18px; }
  .tip { background-color: #fff3b0; }
  td, th { padding: 6px; }
  th { background-color: #5cc4ff; color: #ffffff; }
</style>)";

// Wraps a body in a complete HTML document with a UTF-8 charset declaration; title and body are
// inserted verbatim, with no escaping, so they must already be valid markup.
QByteArray page(const char *title, const char *body)
{
    QByteArray html;
    html += "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>";
    html += title;
    html += "</title>\n";
    html += PageStyle;
    html += "\n</head>\n<body>\n";
    html += body;
    html += "\n</body>\n</html>\n";
    return html;
}

// The img paths are relative to the page, pointing into the Pictures sub-folder that writeHelp
// fills. The width and height attributes match the pixel sizes drawn there (40 for Star.gif, 24
// for Smiley.gif), so the pictures are shown unscaled.
const char *GettingStarted = R"(<h1><img src="Pictures/Star.gif" width="40" height="40"> Getting Started</h1>
<p>Welcome to <b>Brivo Paint</b>! Here you can draw, paint, stick pictures, make things move and write
funny words. Nothing can go wrong: just try every button.</p>
<h2>The window</h2>
<table border="1" cellspacing="0">
<tr><th>Where</th><th>What you find there</th></tr>
<tr><td><b>Left</b></td><td>The buttons <b>Open</b>, <b>Help</b> and <b>Save</b>, the ten tool buttons, and the
<b>Line Color</b> and <b>Fill Color</b> buttons.</td></tr>
<tr><td><b>Middle</b></td><td>The big white canvas: this is your picture.</td></tr>
<tr><td><b>Bottom</b></td><td>The panel of the tool you chose: shapes, pictures, patterns and more.</td></tr>
</table>
<h2>Your first picture</h2>
<ol>
<li>Click <b>Drawing</b> and choose the <b>Pencil</b>.</li>
<li>Press the left mouse button on the canvas and move the mouse to draw.</li>
<li>Click <b>Line Color</b> to choose another colour.</li>
<li>Click <b>Background</b> and drag a picture onto the canvas to paint a whole scene at once.</li>
<li>Click <b>Sticker</b> and drag an animal onto your picture.</li>
</ol>
<p class="tip"><img src="Pictures/Smiley.gif" width="24" height="24"> <b>Tip:</b> the arrows beside the pictures show
more pages and more albums.</p>
<h2>Finishing</h2>
<p>Click <b>Save</b> to keep your picture. To close Brivo Paint, use the close button at the top right; it asks
whether to save your picture first. <b>Ctrl + End</b> closes at once.</p>)";

// Brush.gif in the heading is drawn by writeHelp as a purple flower at 40 pixels; the coloured h2
// styles override the sheet's blue heading colour for each tool group.
const char *TheTools = R"(<h1><img src="Pictures/Brush.gif" width="40" height="40"> The Tools</h1>
<h2 style="color:#e8334a">Drawing</h2>
<p>The <b>Pencil</b> draws free lines, straight lines, boxes, circles, curves and shapes with many corners, empty or
filled. The three width buttons make the line thin, middle or thick. The <b>Paint Brush</b> stamps a little picture
(a star, a heart, a paw...) all along your stroke.</p>
<h2 style="color:#ff8c1a">Eraser</h2>
<ul>
<li><b>Standard Eraser</b>: the left button rubs out to white, the right button brings back the background. The
slider makes the eraser bigger.</li>
<li><b>Magic Eraser</b>: one click wipes the whole picture away with a <b>Clock</b>, <b>Heart</b>, <b>Star</b> or
<b>Fan</b>. The <b>Outline</b> eraser turns your picture into a colouring page!</li>
</ul>
<h2 style="color:#2eaa50">Fill</h2>
<p>The <b>Fill Bucket</b> fills an area with a pattern in your line colour, or with the plain colour of the first
swatch. The <b>Fill Tile</b> fills it with a colourful tile. A right click on <b>Fill Color</b> chooses the pattern
of filled shapes.</p>
<h2 style="color:#8c48d6">Pictures</h2>
<table border="1" cellspacing="0">
<tr><th>Tool</th><th>How to use it</th></tr>
<tr><td><b>Sticker</b></td><td>Drag a sticker onto the canvas. Drag it to move it, pull its green corners to make it
bigger, and click it with the right button to flip, turn or copy it.</td></tr>
<tr><td><b>Stamp</b></td><td>Drag a stamp onto the canvas, put it where you like, then click the canvas and answer
<b>Yes</b> to press it in.</td></tr>
<tr><td><b>Magic Stamp</b></td><td>Click a set of little pictures, then draw on the canvas: stars, hearts and flowers
sprinkle out of the mouse.</td></tr>
<tr><td><b>Animation</b></td><td>Drag a moving picture onto the canvas. The right button plays or stops it.</td></tr>
<tr><td><b>Background</b></td><td>Drag a scene onto the canvas. The colouring pages are ready to fill with the
Fill Bucket.</td></tr>
<tr><td><b>Music</b></td><td>Move over a tune to hear it, drag it onto the canvas to play it again and again. The
<b>x</b> stops it.</td></tr>
</table>
<h2 style="color:#286ee6">Text</h2>
<p>Click the canvas to write. Choose the font, size, colour and style in the panel. <b>Fancy Text</b> writes a word
with letters made of pictures: type the word, pick a style and press <b>OK</b>.</p>)";

// Heart.gif in the heading is the 40-pixel pink heart written by writeHelp.
const char *Saving = R"(<h1><img src="Pictures/Heart.gif" width="40" height="40"> Saving and Web Pages</h1>
<h2>Saving your picture</h2>
<p>Click <b>Save</b> and give your picture a name. Choose what kind of file it becomes:</p>
<ul>
<li><b>Bitmap picture</b> (.bmp): exactly what you see.</li>
<li><b>JPEG picture</b> (.jpg): a small file, good for sending.</li>
<li><b>Web page</b> (.htm or .hta): a page for a web browser, with your background, your music and animations that
keep on moving.</li>
</ul>
<p class="tip"><b>Tip:</b> a web page keeps its pictures in a folder beside it whose name ends in
<b>_files</b>. Copy both when you give the page to a friend.</p>
<h2>Links between pages</h2>
<p>Click an animation with the right button and choose <b>Hyperlink</b>. Type the name of another page you saved.
In the web browser, a click on the animation opens that page: so you can make a whole story, page by page.</p>
<h2>Your own pictures</h2>
<p><b>Open</b> copies a picture of your own into the library, and it appears in the <b>User Files</b> album of
backgrounds, stickers, stamps or animations. Then you can use it like every other picture.</p>
<h2>Wallpaper</h2>
<p>Click the canvas with the right button to make your picture the wallpaper of your desktop.</p>)";

} // namespace

// Writes the three pages first and then the four pictures they name. Every file name here must
// match a src in the page texts, or the help window shows a missing picture.
void writeHelp(const QDir &source)
{
    const QDir dir = ensureDir(source, QStringLiteral("Help"));
    // The numbers keep the documents in reading order in the help list.
    writeFile(dir.filePath(QStringLiteral("1 Getting Started.htm")), page("Getting Started", GettingStarted));
    writeFile(dir.filePath(QStringLiteral("2 The Tools.htm")), page("The Tools", TheTools));
    writeFile(dir.filePath(QStringLiteral("3 Saving and Web Pages.htm")), page("Saving and Web Pages", Saving));
    // Created inside Help itself, because the pages refer to Pictures/... relative to their own
    // folder.
    const QDir pictures = ensureDir(dir, QStringLiteral("Pictures"));
    // Each picture is a one-frame GIF with transparency on, so low-alpha pixels outside the shape
    // become see-through against the page background.
    writeFile(pictures.filePath(QStringLiteral("Star.gif")),
              GifWriter::still(smallPicture(40, [](QPainter &p, double s) { smallStar(p, s, colour::Yellow); }), true));
    writeFile(pictures.filePath(QStringLiteral("Heart.gif")),
              GifWriter::still(smallPicture(40, [](QPainter &p, double s) { smallHeart(p, s, colour::Pink); }), true));
    writeFile(pictures.filePath(QStringLiteral("Smiley.gif")),
              GifWriter::still(smallPicture(24, [](QPainter &p, double s) { smallSmiley(p, s, colour::Yellow); }), true));
    // Its size of 40 matches the width and height attributes in TheTools.
    writeFile(pictures.filePath(QStringLiteral("Brush.gif")),
              GifWriter::still(smallPicture(40, [](QPainter &p, double s) { smallFlower(p, s, colour::Purple); }), true));
}

} // namespace gen
