#pragma once

#include "engine/display/node.hpp"

namespace engine {

/// A node that draws one rectangle of something: the common part of shapes, images, text, sprites and films.
class Figure : public Node {
public:
    Figure(Context& context, Size size) : Node(context), width(size.width), height(size.height) {}

    double width;   ///< Before scaling.
    double height;  ///< Before scaling.
    /// The point of it that lies at (x, y) and about which it turns, in fractions of its size.
    Point anchor = middle;
    /// A shape's colour; anything else is tinted by it.
    Colour colour = white;
    Blend blend = Blend::Normal;

protected:
    [[nodiscard]] std::optional<Rect> extent() const override;
    [[nodiscard]] virtual std::optional<Fill> fill() const = 0;

private:
    void draw(DrawList& list, const Transform& toStage, double opacity) const final;
};

class Rectangle : public Figure {
public:
    using Figure::Figure;

    double cornerRadius = 0;

private:
    [[nodiscard]] std::optional<Fill> fill() const override { return fill::Solid{cornerRadius}; }
};

class Circle : public Figure {
public:
    Circle(Context& context, double radius) : Figure(context, {2 * radius, 2 * radius}) {}

private:
    [[nodiscard]] bool covers(Point local) const override;
    [[nodiscard]] std::optional<Fill> fill() const override { return fill::Solid{width / 2}; }
};

/// A picture file, stretched to a given size.
class Image : public Figure {
public:
    Image(Context& context, std::string_view file, Size size) : Figure(context, size) { setFile(file); }

    void setFile(std::string_view file) { picture_ = context().picture(file); }

private:
    [[nodiscard]] std::optional<Fill> fill() const override { return fill::Image{picture_}; }
    [[nodiscard]] std::shared_ptr<Picture> pictureDrawnWhole() const override { return picture_; }

    std::shared_ptr<Picture> picture_;
};

/// One line of text, as wide and as high as its font makes it.
class Text : public Figure {
public:
    Text(Context& context, const Lettering& lettering) : Figure(context, {}), lettering_(lettering) {
        setText(lettering.text);
    }

    [[nodiscard]] const std::string& text() const { return lettering_.text; }
    void setText(std::string_view text);

private:
    [[nodiscard]] std::optional<Fill> fill() const override { return lettering_; }

    Lettering lettering_;
};

}  // namespace engine
