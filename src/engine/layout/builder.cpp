/*
 * Turns a verified layout document into a tree of nodes. `buildLayout` loads the sprite sheets and
 * calls `build` on the root, which goes down the tree: `make` picks a maker by the node's kind,
 * the common options are applied, and the children are built against the size that results. The
 * makers share their work through templates, from `makeWithPicture` up to `makeScrolling`, each
 * adding the settings of its own level. Animations are attached to a node last, once its children
 * are in place.
 */
#include "engine/layout/builder.h"

#include "engine/io/misses.h"
#include "engine/layout/layout_actions.h"
#include "engine/layout/node_reader.h"
#include "engine/render/pictures.h"
#include "engine/scene/director.h"
#include "engine/widgets/widgets.h"

namespace engine {
namespace {

using format::Kind;

constexpr Vec2 kShadowOffset(1, -2);

// The first step for the widgets with a background picture. Fields that the layout leaves out are
// not touched, so the widget keeps its own defaults for them.
template <class T>
T* makeWithPicture(const format::Pictures& pictures) {
  T* widget = create<T>();
  if (const format::Edges* slice = pictures.slice()) {
    widget->setSlices({slice->left(), slice->top(), slice->right(), slice->bottom()});
  }
  if (pictures.normal()) widget->setPicture(textOf(pictures.normal()));
  if (pictures.additive()) widget->setAdditive(true);
  return widget;
}

// Sets the look of a label but not its text, so that text widgets, titles and text fields can
// share it and place their text in their own way.
void letter(Label& label, const format::Lettering& lettering) {
  if (lettering.font()) label.setFont(textOf(lettering.font()));
  label.setFontSize(lettering.size());
  label.setTextColor(colorOf(lettering.color()));
  label.setOutline(colorOf(lettering.outline_color()), lettering.outline_width());
  label.setShadow(colorOf(lettering.shadow_color()), kShadowOffset);
}

Widget* makeText(const format::Lettering& lettering) {
  auto* text = create<Text>();
  letter(text->label(), lettering);
  // The casts need the alignment enums of the format and of the engine to number their members
  // alike.
  text->setAlignment(static_cast<HAlign>(lettering.horizontal()),
                     static_cast<VAlign>(lettering.vertical()));
  text->setMaxWidth(lettering.max_width());
  text->setText(textOf(lettering.text()));
  return text;
}

Widget* makeTextAtlas(const format::Node& source) {
  auto* atlas = create<TextAtlas>();
  // Only the first character and the count go to the atlas: "0123456789" gives '0' and 10. The
  // count is in bytes, so the listing must consist of one-byte characters. Without a listing no
  // atlas is set.
  if (const std::string_view characters = textOf(source.control()->characters());
      !characters.empty()) {
    atlas->setAtlas(textOf(source.pictures()->normal()), characters.front(),
                    static_cast<int>(characters.size()));
  }
  atlas->setText(textOf(source.lettering()->text()));
  return atlas;
}

template <class T>
T* makeTitled(const format::Node& source) {
  T* widget = makeWithPicture<T>(*source.pictures());
  const format::Lettering& lettering = *source.lettering();
  letter(widget->titleLabel(), lettering);
  if (const format::Pair* offset = lettering.offset()) {
    widget->setTitleOffset({offset->x(), offset->y()});
  }
  widget->setTitle(textOf(lettering.text()));
  return widget;
}

Widget* makeButton(const format::Node& source) {
  auto* button = makeTitled<Button>(source);
  const format::Pictures& pictures = *source.pictures();
  if (pictures.pressed()) button->setPressedPicture(textOf(pictures.pressed()));
  if (pictures.disabled()) button->setDisabledPicture(textOf(pictures.disabled()));
  return button;
}

Widget* makeCheckBox(const format::Node& source) {
  auto* box = makeTitled<CheckBox>(source);
  box->setMarkPicture(textOf(source.pictures()->mark()));
  // The ordinary lettering colour doubles as the title colour of the unselected state.
  box->setTitleColors(colorOf(source.lettering()->color()),
                      colorOf(source.lettering()->selected_color()));
  box->setSelected(source.control()->selected());
  return box;
}

template <class T>
T* makeBar(const format::Node& source) {
  T* bar = makeWithPicture<T>(*source.pictures());
  // The `mark` picture, which is the tick of a check box, is the filled part of a bar.
  bar->setFillPicture(textOf(source.pictures()->mark()));
  bar->setPercent(source.control()->percent());
  return bar;
}

Widget* makeSlider(const format::Node& source) {
  auto* slider = makeBar<Slider>(source);
  slider->setKnobPicture(textOf(source.pictures()->knob()));
  return slider;
}

Widget* makeTextField(const format::Node& source) {
  auto* field = makeWithPicture<TextField>(*source.pictures());
  letter(field->label(), *source.lettering());
  field->setAlignment(static_cast<HAlign>(source.lettering()->horizontal()));
  field->setPlaceholder(textOf(source.control()->placeholder()));
  field->setPassword(source.control()->password());
  field->setMaxLength(source.control()->max_length());
  field->setText(textOf(source.lettering()->text()));
  return field;
}

template <class T>
T* makePanel(const format::Node& source) {
  T* panel = makeWithPicture<T>(*source.pictures());
  const format::PanelOptions& options = *source.panel();
  // Two zeros mean no fill at all. One colour that is not zero is enough to set both, so a
  // gradient may start or end fully transparent.
  if (options.color() != 0 || options.bottom_color() != 0) {
    panel->setFill(colorOf(options.color()), colorOf(options.bottom_color()));
  }
  panel->setClipsToBounds(options.clip());
  return panel;
}

template <class T>
T* makeScrolling(const format::Node& source) {
  T* view = makePanel<T>(source);
  view->setHorizontal(source.panel()->horizontal());
  view->setScrollBarEnabled(source.panel()->scroll_bar());
  return view;
}

Widget* makeListView(const format::Node& source) {
  auto* list = makeScrolling<ListView>(source);
  list->setGap(source.panel()->gap());
  // Maps the stored 0, 1 and 2 to 0, 0.5 and 1. The cast comes before the division, as whole
  // numbers would turn 1 / 2 into 0.
  list->setItemAlignment(static_cast<float>(source.panel()->item_alignment()) / 2);
  return list;
}

// Leaves the making to the reader registered under the node's reader name, which gets the options
// as raw bytes. An unknown reader and absent options are both reported under that name and give
// null.
Node* makeCustom(const format::Node& source) {
  NodeReader* reader = findNodeReader(textOf(source.reader()));
  if (!reader || !source.reader_options()) {
    reportMiss(Miss::Widget, textOf(source.reader()));
    return nullptr;
  }
  return reader->createNodeWithFlatBuffers(
      {source.reader_options()->data(), source.reader_options()->size()});
}

// Each kind expects the parts of the source that its maker reads: a button needs pictures and
// lettering, a check box needs the control options as well. A new kind needs a case here.
Node* make(const format::Node& source) {
  switch (source.kind()) {
    case Kind::Panel:
      return makePanel<Panel>(source);
    case Kind::Image:
      return makeWithPicture<ImageView>(*source.pictures());
    case Kind::Text:
      return makeText(*source.lettering());
    case Kind::TextAtlas:
      return makeTextAtlas(source);
    case Kind::Button:
      return makeButton(source);
    case Kind::CheckBox:
      return makeCheckBox(source);
    case Kind::Slider:
      return makeSlider(source);
    case Kind::LoadingBar:
      return makeBar<LoadingBar>(source);
    case Kind::TextField:
      return makeTextField(source);
    case Kind::ScrollView:
      return makeScrolling<ScrollView>(source);
    case Kind::ListView:
      return makeListView(source);
    case Kind::PageView:
      return makePanel<PageView>(source);
    case Kind::Custom:
      return makeCustom(source);
  }
  // Reached when the file holds a kind number that is not listed above, since verifying a
  // FlatBuffer does not check the values of enums.
  return nullptr;
}

Node* build(const std::shared_ptr<const LayoutDocument>& document, const format::Node& source,
            Size parentSize) {
  Node* node = make(source);
  if (!node) return nullptr;
  const format::NodeOptions& options = *source.options();
  applyNodeOptions(*node, options, parentSize);
  // A custom reader may make a node that is no widget; the input options do not apply to it.
  if (auto* widget = dynamic_cast<Widget*>(node)) {
    if (!options.enabled()) widget->setEnabled(false);
    // `WhenHandled` leaves the widget's own touch setting alone; the other values override it.
    if (options.touch() != format::Touch::WhenHandled) {
      widget->setTouchEnabled(options.touch() == format::Touch::On);
    }
  }

  // Read only after the options are applied, because they may set the size that the children are
  // measured against.
  Size room = node->contentSize();
  // The inner size is measured against the view itself, but the children against the inner
  // container. With a view 300 high and an inner height of share 2, a child of share 0.5 is
  // measured against the container's height, not the 300. The size is read back from the
  // container, so whatever the view made of the request counts.
  if (source.kind() == Kind::ScrollView && source.panel()->inner_size()) {
    auto* view = static_cast<ScrollView*>(node);
    view->setInnerSize(sizeOf(*source.panel()->inner_size(), room));
    room = view->innerContainer()->contentSize();
  }
  if (source.children()) {
    for (const format::Node* child : *source.children()) {
      node->addChild(build(document, *child, room));
    }
  }
  if (source.actions()) {
    // The component gets the document too, since the list of actions points into its buffer.
    node->setComponent(LayoutActions::kName, create<LayoutActions>(document, *source.actions()));
  }
  return node;
}

}  // namespace

Node* buildLayout(const std::shared_ptr<const LayoutDocument>& document) {
  // Lets callers pass on the result of `LayoutDocument::load` without a check of their own.
  if (!document) return nullptr;
  const format::Layout& layout = document->layout();
  if (layout.sheets()) {
    // Sheets come before the tree, because the makers already ask for pictures by name.
    for (const flatbuffers::String* sheet : *layout.sheets()) pictures().loadSheet(textOf(sheet));
  }
  // The root has no parent, so its relative lengths are shares of the design size.
  return build(document, *layout.root(), director().designSize());
}

}  // namespace engine
